/*
 * Runs a bomb round around one piece of state, whether and where the bomb is planted. OnBegin lays
 * out the sites and sees that one attacker gets the bomb, Plant moves it from the bag to the
 * ground and lights the fuse, and the fuse, Defuse or OnTick ends the round. Scripted players
 * plant and defuse from OnTick, by where they stand.
 */
#include "venue/game/BombMatch.h"

#include "venue/Grounds.h"

namespace skirmish::venue {
namespace {

constexpr float kSiteReach = 8;
constexpr double kScriptedDefuseSeconds = 20;

}  // namespace

// A planted bomb draws both teams. Before that, the carrier alone has somewhere to go, the first
// site.
std::optional<Vec2> BombMatch::Objective(const Player& player) {
    if (planted) return planted;
    return BombOf(player) ? std::optional(Grounds::kBombSites[0]) : std::nullopt;
}

ReplyCode BombMatch::Plant(Player& player, const std::string& itemId) {
    const auto near = [&](Vec2 site) { return Distance(site, player.position) <= kSiteReach; };
    if (IsOver() || planted || player.team != kAttackers || std::ranges::none_of(Grounds::kBombSites, near))
        return kRefused;
    // Take throws if the item is not in the bag, so it comes before planted is set.
    const Json bomb = field.Take(player, itemId);
    planted = player.position;
    field.Arm(player, bomb, player.position);
    fuse.Once(bomb.at("lifeTime"), [this] { End(kAttackers); });
    return kOk;
}

ReplyCode BombMatch::Defuse(Player& player) {
    if (!planted || player.team != kDefenders || !player.IsStanding()) return kRefused;
    End(kDefenders);
    return kOk;
}

void BombMatch::OnBegin() {
    for (int index = 1; const Vec2 position : Grounds::kBombSites) {
        Json site = field.Make("bombSite", position);
        site["index"] = index++;
        field.ground[site.at("id")] = site;
    }
    // The bomb goes to a client where there is one to carry it.
    const auto attacks = [](const Player& player) { return player.team == kAttackers; };
    if (std::ranges::any_of(room.players, [&](const Player& player) { return attacks(player) && !player.scripted; }))
        return;
    if (const auto carrier = std::ranges::find_if(room.players, attacks); carrier != room.players.end())
        OnJoined(*carrier);
}

void BombMatch::OnJoined(Player& player) {
    // The flag is set for attackers alone, because && stops early for a defender. A defender who
    // joins first therefore does not use up the one bomb.
    if (player.team == kAttackers && !std::exchange(handedOut, true)) field.Give(player, field.Make("c4"));
}

void BombMatch::OnTick() {
    for (auto& player : room.players) {
        if (player.state == ROLE_STATE::DEAD) DropBomb(player);
        if (!player.scripted || !player.IsStanding() || !room.options.lively) continue;
        const auto bomb = BombOf(player);
        if (bomb && Distance(player.position, Grounds::kBombSites[0]) < 3) Plant(player, *bomb);
        // Defenders add up: two beside the bomb reach 20 seconds in 10. Time already counted stays
        // when they step away.
        if (planted && player.team == kDefenders && Distance(player.position, *planted) < 3) defusing += kTick;
    }
    if (StandingIn(kDefenders) == 0) End(kAttackers);
    // Once the bomb is planted, losing all attackers no longer ends the round; the defusing time
    // decides instead.
    if (planted ? defusing >= kScriptedDefuseSeconds : StandingIn(kAttackers) == 0) End(kDefenders);
}

void BombMatch::OnKill(Player& /*killer*/, int losingTeam) {
    // Counts a team's losses, not its kills: when a defender falls, score[2] rises.
    ++score[losingTeam];
    PublishScore();
}

void BombMatch::PublishResult(int winner) {
    auto& won = room.roundsWon;
    ++won[winner];
    if (room.round < Room::kRounds) {
        room.Broadcast("OnGameRound", {{"data", {{"group1", won[1]}, {"group2", won[2]}}}});
        return;
    }
    // The last round reports the overall winner, who need not have won that round: at 2 to 1 for
    // team 1, the result is 1 even if team 2 took the last. Equal counts go to team 2.
    const int overall = won[1] > won[2] ? 1 : 2;
    room.Broadcast("OnGameGroupResult", {{"data", ByTeam(won)}, {"info", overall}});
    Match::PublishResult(overall);
}

// Returns a copy of the id, which stays usable after Take erases the bag entry.
std::optional<std::string> BombMatch::BombOf(const Player& player) {
    for (const auto& [id, item] : player.bag) {
        if (item.at("type") == ITEM_TYPE::C4) return id;
    }
    return std::nullopt;
}

void BombMatch::DropBomb(Player& player) {
    if (const auto bomb = BombOf(player)) field.Drop(player, *bomb, player.position);
}

}  // namespace skirmish::venue

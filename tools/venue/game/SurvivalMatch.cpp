/*
 * Runs the rules for going down, being rescued and the circle that closes in. A player brought
 * down while a team-mate still stands waits for rescue, with a marker on the field. Each tick lets
 * a scripted helper revive it or ends a wait that is hopeless or too long, and finishes the match
 * once at most one team has someone standing. Independently of that, one timer alternates between
 * Rest and Shrink until the last circle.
 */
#include "venue/game/SurvivalMatch.h"

#include <set>

#include "venue/Grounds.h"

namespace skirmish::venue {
namespace {

struct Circle {
    Vec2 centre;
    int radius;
};

// Each change takes 60 + 35 seconds, so the circles of radius 28, 16 and 8 are reached 95, 190 and
// 285 seconds after the start.
constexpr std::array<Circle, 4> kCircles{{{{0, 0}, 45}, {{4, 2}, 28}, {{0, 4}, 16}, {{2, 2}, 8}}};
constexpr double kRestSeconds = 60;
constexpr double kShrinkSeconds = 35;

/// Unlike everything else, circles count from the picture's corner.
Json CircleJson(const Circle& circle) {
    const Vec2 centre = circle.centre + Grounds::kOrigin;
    return {{"x", centre.x}, {"y", centre.y}, {"radius", circle.radius}};
}

}  // namespace

std::optional<Vec2> SurvivalMatch::Objective(const Player& player) {
    for (const auto& mate : room.players) {
        if (mate.team == player.team && mate.state == ROLE_STATE::RESCUE) return mate.position;
    }
    // In the first, widest circle there is no objective, and scripted players roam.
    return stage > 0 ? std::optional(kCircles[stage].centre) : std::nullopt;
}

ReplyCode SurvivalMatch::Rescue(Player& rescuer, Player& target) {
    if (!rescuer.IsStanding() || rescuer.team != target.team || target.state != ROLE_STATE::RESCUE) return kRefused;
    RemoveMarker(target);
    target.blood = 30;
    target.Push("OnRescue", {{"data", 1}});
    target.Push("OnProperty", {{"blood", target.blood}});
    SetState(target, ROLE_STATE::ALIVE);
    return kOk;
}

void SurvivalMatch::GiveUp(Player& player) {
    if (IsOver() || player.state == ROLE_STATE::DEAD) return;
    RemoveMarker(player);
    // Giving up while waiting for rescue credits whoever brought the player down. If that one has
    // left the room, or the player was not waiting, the player counts as its own killer.
    auto* attacker = player.state == ROLE_STATE::RESCUE ? room.Find(player.downedBy) : nullptr;
    Kill(attacker ? *attacker : player, player, 1);
}

void SurvivalMatch::OnJoined(Player& player) { TellCircle(player); }

void SurvivalMatch::OnTick() {
    std::set<int> teamsLeft;
    for (auto& player : room.players) {
        if (StandingIn(player.team) > 0) teamsLeft.insert(player.team);
        if (player.state != ROLE_STATE::RESCUE) continue;
        const double waited = Now() - player.stateSince;
        const auto helper = std::ranges::find_if(room.players, [&](const Player& mate) {
            return mate.scripted && mate.IsStanding() && mate.team == player.team &&
                   Distance(mate.position, player.position) < 3;
        });
        if (room.options.lively && waited > 5 && helper != room.players.end()) {
            Rescue(*helper, player);
        } else if (StandingIn(player.team) == 0 || waited > kRescueSeconds + 2) {  // a client reports it first
            GiveUp(player);
        }
    }
    if (teamsLeft.size() <= 1) Finish();
}

void SurvivalMatch::OnDown(Player& attacker, Player& target, int cause) {
    // The target's state has not changed yet, so a count of 1 means that no team-mate is left to
    // help. In a team of two, the first one down waits, the second is killed at once, and the next
    // tick gives up the first.
    if (StandingIn(target.team) <= 1) return Kill(attacker, target, cause);
    target.downedBy = attacker.Id();
    SetState(target, ROLE_STATE::RESCUE, {{"time", kRescueSeconds}, {"kill", attacker.Id()}});
    Json marker = field.Make("realive_card", target.position);
    marker.update({{"state", ITEM_STATE::USED}, {"targetId", target.Id()}, {"targetGroup", target.team}});
    // Kept under the player's id, so that RemoveMarker can find the item again after a rescue or a
    // surrender.
    markers[target.Id()] = field.Spawn(marker);
}

int SurvivalMatch::Leader() const {
    // In a tie the lowest team number wins, because max returns the first of equal elements.
    return std::ranges::max({1, 2, 3, 4, 5, 6}, {}, [this](int team) { return StandingIn(team); });
}

void SurvivalMatch::Rest() {
    shrinking = false;
    for (const auto& player : room.players) {
        if (player.inGame) TellCircle(player);
    }
    // The last circle sets no timer, which keeps stage within the table.
    if (stage + 1 < kCircles.size()) circle.Once(kRestSeconds, [this] { Shrink(); });
}

void SurvivalMatch::Shrink() {
    // The timer can still fire after the match has ended; returning here also ends the chain of
    // timers.
    if (IsOver()) return;
    shrinking = true;
    room.Broadcast("OnCircleState", {{"state", 1}});
    circle.Once(kShrinkSeconds, [this] {
        ++stage;
        Rest();
    });
}

void SurvivalMatch::TellCircle(const Player& player) const {
    const bool last = stage + 1 == kCircles.size();
    // On the last circle there is no next one to announce, and stage + 1 would be past the table.
    if (!last) {
        player.Push("OnCircleNotify",
                    {{"cur", CircleJson(kCircles[stage + 1])}, {"last", CircleJson(kCircles[stage])}, {"left", 1}});
    }
    player.Push("OnCircleState", {{"state", last ? 2 : shrinking ? 1 : 0}});
}

void SurvivalMatch::RemoveMarker(const Player& player) {
    // extract gives an empty handle when there is no marker, so GiveUp can call this for a
    // standing player too.
    if (const auto marker = markers.extract(player.Id())) field.UseUp(marker.mapped());
}

}  // namespace skirmish::venue

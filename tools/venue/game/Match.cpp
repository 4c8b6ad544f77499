/*
 * Runs one match on a timer and holds the rules that other game types override. Begin prepares the
 * players and starts the tick; clients then come in through Join and Revive, and a shot goes from
 * Shoot through Wound, OnDown and Kill to CountKill and OnKill, which may call End. SetState
 * announces changes of state to the room. Once over is set, Join refuses, and Revive, Shoot and
 * Wound do nothing.
 */
#include "venue/game/Match.h"

#include "venue/Grounds.h"
#include "venue/game/Script.h"

namespace skirmish::venue {
namespace {

int ValueOf(const std::map<int, int>& values, int team) { return values.contains(team) ? values.at(team) : 0; }

}  // namespace

Match::Match(Room& room) : room(room) {}

void Match::Begin() {
    endTime = Now() + 60 * room.record.at("gameConfig").at("gameTime").get<double>();
    for (auto& player : room.players) {
        Prepare(player);
        player.inGame = player.scripted;
        if (player.scripted) player.state = ROLE_STATE::ALIVE;
    }
    if (HasPositions()) field.Lay(room.options.lively);
    OnBegin();
    // The script lives in the callback, so it keeps its state from tick to tick. over is read
    // after the step, so a match that ended during the step does not tick again.
    tick.Repeat(kTick, kTick, [this, script = Script(*this)]() mutable {
        if (room.options.lively) script.Step(kTick);
        if (!over) Tick();
    });
}

void Match::Prepare(Player& player) {
    const Json& config = room.record.at("gameConfig");
    player.state = ROLE_STATE::NONE;
    player.blood = config.at("blood");
    player.bullet = config.at("bullet");
    player.tally = {};
    player.bag.clear();
    field.Dress(player);
    // A few steps short of the start point, so that the way in can be seen.
    const Vec2 start = Grounds::kStartPoints.at(player.team - 1);
    const Vec2 aside{0, player.scripted ? 3.0F * static_cast<float>(player.number % 5) - 7 : 0};
    // Steps 7 metres from the start point towards the origin; a start 70 metres out gives 63. The
    // start must not lie at the origin, where the division has no meaning.
    player.position = start - start * (7 / start.Length()) + aside;
}

Json Match::Join(Player& player, bool returning) {
    if (over || player.team < 0) return {{"code", kRefused}};
    // A rejoin counts as one only while the player is still in the game; otherwise it becomes a
    // fresh join, with blood, bag and tally reset.
    returning &= player.inGame;
    if (!returning) Prepare(player);
    player.inGame = true;
    // Put off so that the pushes follow the reply. The id is captured instead of the player, who
    // may have left the room by then.
    After(0, [this, returning, id = player.Id()] {
        auto* joined = room.Find(id);
        if (!joined) return;
        room.Broadcast("OnEnterGame", joined->Record());
        if (returning) return TellBag(*joined);
        field.ShowTo(*joined);
        OnJoined(*joined);
    });

    Json playing = Json::array();
    for (const auto& other : room.players) {
        if (other.inGame) playing.push_back(other.Record());
    }
    return {{"code", kOk},
            {"data", {{"players", playing}, {"game", {{"leftTime", std::lround(endTime - Now())}}}}},
            {"round", room.Round()},
            {"record", {{"battle", KillInfo(player)}, {"info", ByTeam(score)}}}};
}

void Match::TellBag(const Player& player) {
    Json items = Json::array();
    for (const auto& [id, item] : player.bag) items.push_back(item);
    player.Push("OnBagUpdate", {{"data", items}});
}

void Match::Move(Player& player, Vec2 position) {
    player.position = position;
    Json push = {{"id", player.Id()}};
    push.update(ToJson(position));
    for (const auto& other : room.players) {
        if (&other != &player) other.Push("OnMove", push);
    }
}

// INIT cannot be hit, as Shoot and Wound want ALIVE; Tick lifts it after kInvincibleSeconds.
void Match::Revive(Player& player) {
    if (over || !CanRevive(player)) return;
    Resupply(player);
    SetState(player, ROLE_STATE::INIT);
}

void Match::Resupply(Player& player) {
    const Json& config = room.record.at("gameConfig");
    player.blood = config.at("blood");
    player.bullet = config.at("bullet");
    Json& clip = player.worn.at(ITEM_TYPE::Clip);
    clip["bulletNum"] = clip.at("capacity");
    player.Push("OnProperty", {{"blood", player.blood}, {"bullet", player.bullet}});
    player.Push("OnClipState", {{"clip", clip}});
}

void Match::Shoot(Player& shooter, Player& target, int zone) {
    if (over || !shooter.IsStanding() || target.state != ROLE_STATE::ALIVE || !AreEnemies(shooter, target)) return;
    Json& piece = target.worn.at(zone == kVest ? ITEM_TYPE::Armor : ITEM_TYPE::Helmet);
    const int endurance = piece.at("endurance");
    const double absorbed = endurance > 0 ? piece.at("defense").get<double>() : 0;
    // A vest hit starts at 35, any other zone at 60. With a defense of 0.4 and endurance left, a
    // vest hit does 35 * 0.6 = 21; a worn-out piece absorbs nothing. The 10 points of wear come
    // off after the damage is worked out, so the last point still protects in full.
    const int damage = static_cast<int>(std::lround((zone == kVest ? 35 : 60) * (1 - absorbed)));
    piece["endurance"] = std::max(0, endurance - 10);
    target.Push("OnEquipState",
                {{"helmet", target.worn.at(ITEM_TYPE::Helmet)}, {"armor", target.worn.at(ITEM_TYPE::Armor)}});

    // Worked out ahead, because OnHit goes out before Wound takes the blood: 21 blood and 21
    // damage is DEAD, matching the zero that Wound then finds.
    const auto state = target.blood <= damage ? ROLE_STATE::DEAD : ROLE_STATE::ALIVE;
    const Json hit = {{"fid", shooter.Id()}, {"sid", target.Id()}, {"pos", zone}, {"state", state}, {"damage", damage}};
    shooter.Push("OnHit", hit);
    target.Push("OnHit", hit);
    Wound(shooter, target, damage, 1);
}

void Match::Wound(Player& attacker, Player& target, int damage, int cause) {
    if (over || target.state != ROLE_STATE::ALIVE) return;
    attacker.tally.dps += damage;
    target.tally.beDps += damage;
    target.blood = std::max(0, target.blood - damage);
    target.Push("OnBlood", {{"blood", target.blood}});
    if (target.blood == 0) OnDown(attacker, target, cause);
}

void Match::OnDown(Player& attacker, Player& target, int cause) { Kill(attacker, target, cause); }

void Match::Kill(Player& killer, Player& target, int cause) {
    ++target.tally.beKill;
    SetState(target, ROLE_STATE::DEAD);
    target.Push("OnKillInfo", KillInfo(target));
    // Bringing oneself down counts as a death but gives no kill, no OnKill push and no score.
    if (&killer == &target) return;
    room.Broadcast("OnKill", {{"killer", {{"userId", killer.Id()}}},
                              {"target", {{"userId", target.Id()}, {"group", target.team}}},
                              {"type", cause}});
    CountKill(killer, target.team);
}

void Match::CountKill(Player& killer, int losingTeam) {
    ++killer.tally.kill;
    killer.Push("OnKillInfo", KillInfo(killer));
    OnKill(killer, losingTeam);
}

void Match::OnKill(Player& killer, int losingTeam) {
    // score holds losses, so the killer's side wins when the other team reaches kKillsToWin; in
    // ZiYou the killer's own kills decide.
    const int losses = ++score[losingTeam];
    PublishScore();
    if ((room.Type() == GAME_TYPE::ZiYou ? killer.tally.kill : losses) >= kKillsToWin) End(killer.team);
}

void Match::SetState(Player& player, ROLE_STATE state, const Json& info) {
    player.state = state;
    player.stateSince = Now();
    room.Broadcast("OnRoleState",
                   {{"userId", player.Id()}, {"state", state}, {"group", player.Group()}, {"info", info}});
}

bool Match::AreEnemies(const Player& a, const Player& b) const {
    return room.Type() == GAME_TYPE::ZiYou ? &a != &b : a.team != b.team;
}

bool Match::HasPositions() const { return room.Type() != GAME_TYPE::SuZhan && room.Type() != GAME_TYPE::ZiYou; }

Json Match::Standings() const {
    std::vector<Json> rows;
    for (const auto& player : room.players) {
        rows.push_back({{"userId", player.Id()},
                        {"name", player.account.nickName},
                        {"group", player.team},
                        {"no", player.number},
                        {"kill", player.tally.kill},
                        {"beKill", player.tally.beKill},
                        {"dps", player.tally.dps}});
    }
    // Kills first, then damage, highest first: 3 kills with 50 goes ahead of 3 with 40. Equal rows
    // keep the room's order.
    std::ranges::stable_sort(rows, std::greater(),
                             [](const Json& row) { return std::pair<int, int>(row.at("kill"), row.at("dps")); });
    return rows;
}

void Match::Tick() {
    for (auto& player : room.players) {
        const bool due = Now() - player.stateSince >= kInvincibleSeconds;
        if (player.state == ROLE_STATE::INIT && due) SetState(player, ROLE_STATE::ALIVE);
    }
    OnTick();
    if (Now() >= endTime) Finish();
}

int Match::Leader() const {
    // Fewer losses lead: 3 for team 1 and 5 for team 2 give 2, so team 1 is ahead.
    const int lead = ValueOf(score, 2) - ValueOf(score, 1);
    return lead == 0 ? 0 : lead > 0 ? 1 : 2;
}

void Match::End(int winner) {
    // A second call returns here, so the result is published and the battles are recorded once,
    // even if a kill and the time limit end the match in the same tick.
    if (std::exchange(over, true)) return;
    tick.Stop();
    room.record["state"] = GameState::INIT;
    room.Broadcast("OnGameState", {{"state", GameState::END}});
    PublishResult(winner);
    for (auto& player : room.players) player.inGame = false;
}

void Match::PublishResult(int winner) {
    const Json standings = Standings();
    room.Broadcast("OnGamePlayerResult", {{"data", standings}, {"group", ByTeam(score)}, {"win", winner}});
    for (auto& player : room.players) {
        // In ZiYou the top row wins alone. Otherwise a draw passes 0, which matches neither team 1
        // nor team 2, so neither wins.
        const bool won =
            room.Type() == GAME_TYPE::ZiYou ? standings.at(0).at("userId") == player.Id() : player.team == winner;
        player.account.AddBattle(room.record.at("index"), won, player.tally, TimeText());
    }
}

int Match::StandingIn(int team) const {
    // Whoever is still on the way into the match counts as standing.
    return static_cast<int>(std::ranges::count_if(room.players, [&](const Player& player) {
        return player.team == team && (player.IsStanding() || player.state == ROLE_STATE::NONE);
    }));
}

Json Match::ByTeam(const std::map<int, int>& values) { return {{"1", ValueOf(values, 1)}, {"2", ValueOf(values, 2)}}; }

Json Match::KillInfo(const Player& player) {
    return {{"userId", player.Id()}, {"kill", player.tally.kill}, {"beKill", player.tally.beKill}};
}

}  // namespace skirmish::venue

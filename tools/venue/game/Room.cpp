/*
 * Keeps the players of one room, gives them teams and numbers, and runs their matches one at a
 * time. Clients come in through Enter and pick a side through JoinTeam; Start then builds the kind
 * of match that the room's type asks for. Changes go out as named pushes to the whole player list.
 * The room writes its state into a record it does not own, so that record must outlive it.
 */
#include "venue/game/Room.h"

#include "venue/game/BombMatch.h"
#include "venue/game/CaptureMatch.h"
#include "venue/game/SurvivalMatch.h"

namespace skirmish::venue {
namespace {

// The ordinal counts from 1 and wraps after six: for HuangYe, 5 reads index 4 and gives team 4,
// and 7 reads index 0 and gives team 1. Both tables must keep the same length, since one size
// serves for both.
int ScriptedTeam(GAME_TYPE type, int ordinal) {
    constexpr std::array kTwoTeams = {1, 1, 2, 2, 2, 1};
    constexpr std::array kFourTeams = {1, 3, 2, 2, 4, 3};
    if (type == GAME_TYPE::ZiYou) return 1;
    return (type == GAME_TYPE::HuangYe ? kFourTeams : kTwoTeams)[(ordinal - 1) % kTwoTeams.size()];
}

std::unique_ptr<Match> MakeMatch(Room& room) {
    switch (room.Type()) {
        case GAME_TYPE::HuangYe: return std::make_unique<SurvivalMatch>(room);
        case GAME_TYPE::MaiBao: return std::make_unique<BombMatch>(room);
        case GAME_TYPE::ZhanDian: return std::make_unique<CaptureMatch>(room);
        default: return std::make_unique<Match>(room);
    }
}

}  // namespace

Room::Room(Records& records, Json& record, const RoomOptions& options) : record(record), options(options) {
    for (int ordinal = 1; ordinal <= options.scriptedPlayers; ++ordinal) {
        auto& player = players.emplace_back(records.ScriptedPlayer(ordinal));
        player.scripted = true;
        player.team = ScriptedTeam(Type(), ordinal);
        // Leaves 1 to 3 free, which JoinTeam hands out first.
        player.number = 3 + ordinal;
    }
    // The room's time is given in minutes. It stays open afterwards: only the warning is played out.
    if (const double minutes = record.value("duration", 0.0); minutes > 0) {
        closing.Once(minutes * 60, [this] { Broadcast("OnShutDownRoom", Json::object()); });
    }
}

Room::~Room() { record["state"] = GameState::INIT; }

Player* Room::Find(std::string_view id) {
    const auto found = std::ranges::find(players, id, &Player::Id);
    return found != players.end() ? &*found : nullptr;
}

Player& Room::Get(std::string_view id) {
    auto* player = Find(id);
    if (!player) throw std::runtime_error("not in the room: " + std::string(id));
    return *player;
}

// all_of holds for an empty list, so an empty room has no clients.
bool Room::HasClients() const { return !std::ranges::all_of(players, &Player::scripted); }

bool Room::IsPlaying() const { return match && !match->IsOver(); }

void Room::Broadcast(const std::string& name, const Json& body) const {
    for (const auto& player : players) player.Push(name, body);
}

Player& Room::Enter(Account& account) {
    // Someone who comes back gets the same entry, with team and number kept, and nobody is told.
    if (auto* returning = Find(account.id)) return *returning;
    auto& player = players.emplace_back(account);
    if (ownerId.empty()) ownerId = account.id;
    // The newcomer's link is still empty here, so the push reaches only the others.
    Broadcast("OnEnterRoom", player.Record());
    return player;
}

void Room::Leave(const Player& player) {
    const std::string& id = player.Id();  // the account's, which outlives the player
    // Sent before the removal, so the one who leaves gets it too.
    Broadcast("OnLeaveRoom", {{"id", id}});
    players.remove_if([&](const Player& other) { return other.Id() == id; });
    CountClients();
    const auto heir = std::ranges::find(players, false, &Player::scripted);
    if (id == ownerId && heir != players.end()) SetOwner(*heir);
}

void Room::CountClients() const {
    Broadcast("OnlineNum", {{"num", std::ranges::count(players, false, &Player::scripted)}});
}

Json Room::Description() const {
    Json members = Json::array();
    for (const auto& player : players) members.push_back(player.Record());
    const auto state = IsPlaying() ? GameState::START : GameState::INIT;
    return {{"code", kOk}, {"data", members}, {"ownerId", ownerId}, {"game", {{"state", state}}}};
}

ReplyCode Room::JoinTeam(Player& player, int team) {
    if (team < 1 || team > 6 || (IsPlaying() && player.inGame)) return kRefused;
    player.team = team;
    // Only a player without a number gets one, the lowest that is free. With five scripted players
    // holding 4 to 8, clients get 1, 2, 3 and then 9.
    for (int number = 1; player.number < 0; ++number) {
        if (std::ranges::count(players, number, &Player::number) == 0) player.number = number;
    }
    Broadcast("OnGroupState", {{"id", player.Id()}, {"group", player.Group()}});
    if (player.Id() == ownerId) SetOwner(player);  // the client shows its start button only on this push
    return kOk;
}

void Room::SetOwner(const Player& player) {
    ownerId = player.Id();
    Broadcast("OnRoomOwner", {{"owner", ownerId}});
}

ReplyCode Room::Start() {
    if (IsPlaying()) return kRefused;
    if (std::ranges::count(players, -1, &Player::team) > 0) return kSomeoneHasNoTeam;
    // After round 3 the wins are cleared, and 3 % 3 + 1 makes the next round 1 again.
    if (round == kRounds) roundsWon.clear();
    round = round % kRounds + 1;
    match = MakeMatch(*this);
    match->Begin();
    record["state"] = GameState::START;
    Broadcast("OnGameState", StartPush());
    return kOk;
}

}  // namespace skirmish::venue

// The room, its avatars and the lookups. The running game is in PlayerManagerGame.cpp.

#include "battle/PlayerManager.h"

#include "battle/PlayerComponent.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "map/PlayerCamera.h"
#include "map/gps/GPSTransform.h"
#include "net/NetworkTransform.h"
#include "platform/scene/Stage.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {
namespace {

constexpr auto kPlayerTemplate = "Player/Player.prefab";
constexpr auto kOtherPlayerTemplate = "Player/OtherPlayer.prefab";

// The new object owns the component that is returned. The caller must still add the avatar to the
// player list.
PlayerComponent& Spawn(const Json& record, bool isLocal) {
    const auto object = Utils::LoadAsset2(isLocal ? kPlayerTemplate : kOtherPlayerTemplate, Stage::Instance().World());
    object.SetName(isLocal ? "LocalPlayer" : "player");
    try {
        auto& avatar = object.AddComponent<PlayerComponent>(isLocal);
        avatar.SetData(record);
        return avatar;
    } catch (...) {
        // A record that cannot be read would otherwise leave a nameless avatar standing on the
        // map.
        object.Destroy();
        throw;
    }
}

PlayerComponent& SpawnPlayer(const Json& record) {
    auto& avatar = Spawn(record, false);
    // Added after SetData, so the first placing finds no smoother, which PlaceAt allows for.
    avatar.networkTransform = &avatar.Object().AddComponent<NetworkTransform>();
    return avatar;
}

// The first match in list order, or null.
template <class Predicate>
PlayerComponent* First(const std::vector<PlayerComponent*>& players, Predicate matches) {
    const auto found = std::ranges::find_if(players, [&](const PlayerComponent* player) { return matches(*player); });
    return found == players.end() ? nullptr : *found;
}

}  // namespace

void PlayerManager::SetRoomInfo(const Json& record) {
    auto room = std::make_shared<RoomInfo>();
    room->Init(record);
    // Replaced only once the record has been read in full: if Init throws, the previous room
    // stays.
    curRoomInfo = std::move(room);
}

void PlayerManager::ResetGroupInfo() {
    for (auto* player : players) player->ResetGroup();
}

void PlayerManager::ToggleGps() {
    if (!curRoomInfo) return;
    // Not a switch: the value follows from the game type, so calling it twice gives the same
    // result. Without a room it stays as it was.
    isGpsOn = !IsQuickGame();
    Logger::Log("当前gps状态 : {}", isGpsOn);
}

void PlayerManager::LeaveRoom() {
    // Otherwise a late answer to the gear's reset would start the game on it again.
    curGameState = GameState::INIT;
    gear.CancelSetUp();
    if (localPlayerComponent) {
        localPlayerComponent->LeaveGame();
        gear.LightOff();
    }
    // The list is emptied before anyone is destroyed, so a lookup made meanwhile cannot return a
    // dying avatar.
    for (auto* player : std::exchange(players, {})) {
        if (!player->isLocal) player->Object().Destroy();
    }
    // The local avatar survives the room and goes back as the list's only entry.
    if (localPlayerComponent) AddPlayerComponent(*localPlayerComponent.Get());
}

bool PlayerManager::IsGameType(std::initializer_list<GAME_TYPE> types) const {
    // Without a room no type matches, so callers need not check for one first.
    return curRoomInfo && std::ranges::find(types, curRoomInfo->gameType) != types.end();
}

void PlayerManager::SpawnLocalPlayer(const Json& record) {
    // The avatar is made once; later records only refresh it.
    if (localPlayerComponent) return localPlayerComponent->SetData(record);

    auto& avatar = Spawn(record, true);
    localPlayerComponent = &avatar;
    avatar.gpsTransform = &avatar.Object().AddComponent<GPSTransform>();
    if (const auto camera = avatar.Object().TryFind("Camera")) {
        camera.SetActive(false);
        gameCamera = &camera.AddComponent<CameraZoom>().GetCamera();
    } else {
        // The avatar still joins the list without a camera; only gameCamera is left unset by this
        // call.
        Logger::LogError("No target player camera");
    }
    AddPlayerComponent(avatar);
}

void PlayerManager::AddPlayer(const Json& record) {
    // A player who is announced twice is refreshed in place, and no second avatar appears.
    if (auto* known = GetPlayerById(Utils::ToText(record.at("id")))) {
        Logger::Log("update player data: " + JsonText(record));
        return known->SetData(record);
    }
    Logger::Log("spawn new player: " + JsonText(record));
    AddPlayerComponent(SpawnPlayer(record));
}

void PlayerManager::AddPlayerComponent(PlayerComponent& avatar) {
    // Keeps ids unique, so a lookup by id has one answer. The list does not own the avatars; their
    // scene objects do.
    if (GetPlayerById(avatar.id)) return Logger::LogError("player already exist :" + avatar.id);
    Logger::Log("add to player list: " + avatar.id);
    players.push_back(&avatar);
}

void PlayerManager::RemovePlayer(const std::string& id) {
    auto* player = GetPlayerById(id);
    // The local avatar cannot be removed this way, since localPlayerComponent and the camera
    // depend on it.
    if (!player || player->isLocal) return;
    // Taken off the list before its object goes, or the list would keep a dangling pointer.
    std::erase(players, player);
    player->Object().Destroy();
}

PlayerComponent* PlayerManager::GetPlayerById(const std::string& id) const {
    return First(players, [&](const auto& player) { return player.userId == id; });
}

// The same lookup as GetPlayerById, with a log line when the id is not found.
PlayerComponent* PlayerManager::GetKnownPlayer(const std::string& id) const {
    auto* player = GetPlayerById(id);
    if (!player) Logger::Log("unknown player : " + id);
    return player;
}

PlayerComponent* PlayerManager::GetPlayerByIndex(int playerNo) const {
    // Players without a group all have number -1, so asking for -1 gives the first of them rather
    // than null.
    return First(players, [&](const auto& player) { return player.playerNo == playerNo; });
}

std::string PlayerManager::GetPlayerUserIdByIndex(int playerNo) const {
    const auto* player = GetPlayerByIndex(playerNo);
    return player ? player->userId : "";
}

std::string PlayerManager::GetPlayerName(const std::string& id) const {
    const auto* player = GetPlayerById(id);
    return player ? player->name : "";
}

PlayerComponent* PlayerManager::GetRandomEnemy() const {
    // Takes the first enemy in list order, with no drawing of lots. Without a local avatar
    // IsLocalGroup is false for everyone, and the extra test keeps them all from counting as
    // enemies.
    return First(players, [&](const auto& player) { return localPlayerComponent && !IsLocalGroup(player.groupIndex); });
}

PlayerComponent* PlayerManager::GetRandomFriend() const {
    // The local avatar belongs to its own group, so it has to be ruled out by name.
    return First(players, [&](const auto& player) { return !player.isLocal && IsLocalGroup(player.groupIndex); });
}

std::vector<PlayerComponent*> PlayerManager::GetFriends() const {
    auto friends = players;
    // Unlike GetRandomFriend, this keeps the local avatar in the result. With no local avatar the
    // result is empty.
    std::erase_if(friends, [&](const auto* player) { return !IsLocalGroup(player->groupIndex); });
    return friends;
}

bool PlayerManager::IsLocalPlayer(const std::string& id) const {
    return localPlayerComponent && localPlayerComponent->id == id;
}

bool PlayerManager::IsLocalGroup(int groupIndex) const {
    // Two players without a group match as well, as both hold -1.
    return localPlayerComponent && localPlayerComponent->groupIndex == groupIndex;
}

bool PlayerManager::IsPlayerJoinGroup(const std::string& id) const {
    const auto* player = GetPlayerById(id);
    return player && player->groupIndex != -1;
}

bool PlayerManager::IsGroupOwner() const {
    const auto* local = localPlayerComponent.Get();
    // Before a number has been given, nobody local can be the owner.
    if (!local || local->playerNo < 0) return false;
    // The owner has the lowest number in the list: a local number 1 beside 2 and 3 owns the group,
    // but beside 0 it does not. The comparison is strict, so the local avatar's own entry does not
    // count against it.
    const auto* senior = First(players, [&](const auto& player) { return player.playerNo < local->playerNo; });
    if (senior) Logger::Log("compare : {0},{1},{2},{3}", senior->playerNo, senior->id, local->playerNo, local->id);
    return !senior;
}

void PlayerManager::ParseRankTitle(const Json& data) {
    // Cleared first, so data without a "levels" array leaves no ranks rather than the old ones.
    ranks.clear();
    if (!data.contains("levels") || !data.at("levels").is_array()) return;
    for (const auto& record : data.at("levels")) {
        // Each rank is guarded on its own and stored only after it has been read, so a bad record
        // is left out and the rest are kept.
        Guarded([&] {
            RankTitle rank;
            rank.SetData(record);
            ranks.push_back(std::move(rank));
        });
    }
}

const RankTitle* PlayerManager::GetRankTitle(int score) const {
    const auto found = std::ranges::find_if(ranks, [&](const RankTitle& rank) { return rank.isRank(score); });
    // Points into the ranks list, so it must not be kept past the next ParseRankTitle. A score
    // that fits no rank gives null.
    return found == ranks.end() ? nullptr : &*found;
}

}  // namespace skirmish

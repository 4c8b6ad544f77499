// The operations of PlayerManager that join a game and follow the server's pushes in it.

#include <QRandomGenerator>

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/joystick/PlayerControllerManager.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/ui/UIManager.h"
#include "gear/BluetoothManager.h"
#include "map/GameMapManager.h"
#include "map/gps/GPSManager.h"
#include "map/gps/GPSTransform.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "net/SocketReply.h"
#include "net/web/GameDataManager.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {
namespace {

/// Null when it is absent, which the getters read as their defaults.
Json Member(const Json& object, const char* key) { return object.contains(key) ? object.at(key) : Json(); }

// Tells the caller whether the join was accepted, logging the whole reply on a refusal, so that
// SendJoin passes only accepted replies to the callback.
bool IsJoinAccepted(const Json& reply) {
    const bool accepted = SocketReply::IsOk(reply);
    if (!accepted) Logger::LogError("join game error " + JsonText(reply));
    return accepted;
}

// Stores the round where the rest of the game reads it. A round without "total" counts as 3
// rounds, while one without "num" falls back to the getter's own default.
void TakeRound(const Json& round) {
    Logger::Log("maibao round: " + JsonText(round));
    GameDataManager::Instance().roundTotal = Utils::GetJsonInt(round, "total", 3);
    GameDataManager::Instance().roundNum = Utils::GetJsonInt(round, "num");
}

// Fires both events even when the record is incomplete: without "battle" the listeners of
// OnKillInfo receive null, and without "info" the two scores are the getter's defaults.
void AnnounceScores(const Json& record) {
    auto& bus = EventManager::Instance();
    bus.Fire(NetEvents::OnKillInfo, Group::Net, Member(record, "battle"));
    const Json info = Member(record, "info");
    bus.Fire(NetEvents::OnBattleInfo, Group::UI, Utils::GetJsonInt(info, "1"), Utils::GetJsonInt(info, "2"));
}

}  // namespace

// Restarts the kill counts, because this manager outlives a single game. It does not set
// isInGameScene, and join replies are dropped while that is false.
void PlayerManager::LoadAssets() {
    killNum = 0;
    beKillNum = 0;
    PlayersEnterGameScene();
}

// Both position sources feed the same handler, OnGps. Each subscription made here has its removal
// in PlayersLeaveGameScene, so a source added to one needs adding to the other.
void PlayerManager::PlayersEnterGameScene() {
    BluetoothManager::Instance().OnGpsData.Add(this, &PlayerManager::OnGps);
    GPSManager::Instance().OnGpsData.Add(this, &PlayerManager::OnGps);
    if (localPlayerComponent) localPlayerComponent->EnterGame();
}

void PlayerManager::UnloadAssets() {
    // From here on, a join reply still on its way is dropped by SendJoin's answer, and
    // OnPlayerEnterGame takes out again whoever enters.
    isInGameScene = false;
    PlayersLeaveGameScene();
}

void PlayerManager::PlayersLeaveGameScene() {
    BluetoothManager::Instance().OnGpsData.Remove(this);
    GPSManager::Instance().OnGpsData.Remove(this);
    // The other avatars leave too: the world outlasts the scene, and they would show behind the lobby.
    for (auto* player : players) player->LeaveGame();
    // All the avatars have left by now. Only the local one has its bag and item list emptied, so
    // that the next game starts without them.
    if (!localPlayerComponent) return;
    localPlayerComponent->inventory->ClearBag();
    localPlayerComponent->inventory->ClearItemList();
}

// The two requests share SendJoin and differ in the route and in what an accepted reply does: a
// first join also sets up the gear and takes the round, a rejoin does neither.
void PlayerManager::LocalPlayerReady() { SendJoin(Routes::joinGame, &PlayerManager::OnJoinCallback); }
void PlayerManager::LocalPlayerReady2() { SendJoin(Routes::reJoinGame, &PlayerManager::OnJoinCallback2); }

// The local avatar must have been spawned before this is called. The avatar is marked ready and
// placed before the request goes out, and the reply handler comes in as a member pointer so that
// both kinds of join follow the same path.
void PlayerManager::SendJoin(const char* route, void (PlayerManager::*onReply)(const Json&)) {
    localPlayerComponent->inventory->ClearItemList();
    localPlayerComponent->isReady = true;
    // The upper bound of bounded is exclusive, so x runs from 115 to 154 and y from 110 to 159.
    // The avatar and the request use the same pair, which HandlePlayerReady later takes back.
    const int x = QRandomGenerator::global()->bounded(115, 155);
    const int y = QRandomGenerator::global()->bounded(110, 160);
    localPlayerComponent->PlaceAt({static_cast<float>(x), static_cast<float>(y)});
    const Json body = {{"roomId", curRoomId},
                       {"userId", localPlayerComponent->userId},
                       {"data", {{"position", {{"x", x}, {"y", y}, {"z", 0}}}}}};
    // The scene is tested before the reply, so a refusal that arrives after the player has left is
    // dropped without being logged.
    const auto onAnswer = [this, onReply](const Json& reply) {
        // A player who has left meanwhile must not have the gear armed.
        if (isInGameScene && IsJoinAccepted(reply)) (this->*onReply)(reply);
    };
    NetManager::Instance().Send(route, body, Bind(this, onAnswer));
}

// Handles a first join. In a MaiBao game the round is stored before the scores are announced, so a
// listener that reads the round numbers from GameDataManager finds those of this reply.
void PlayerManager::OnJoinCallback(const Json& reply) {
    UIManager::Instance().ShowLoading(3, "初始化硬件中");
    gear.ScheduleJoinSetUp();
    EnterRunningGame(Member(reply, "data"));
    if (IsGameType({GAME_TYPE::MaiBao})) TakeRound(Member(reply, "round"));
    AnnounceScores(Member(reply, "record"));
}

// Handles a rejoin: the players and scores are brought up to date, while the gear and the stored
// round numbers stay as they were.
void PlayerManager::OnJoinCallback2(const Json& reply) {
    EnterRunningGame(Member(reply, "data"));
    AnnounceScores(Member(reply, "record"));
}

// Readies the local player first, then brings in the others from the reply's list. An empty or
// absent list leaves just the local player entered.
void PlayerManager::EnterRunningGame(const Json& data) {
    HandlePlayerReady();
    for (const auto& record : Member(data, "players")) {
        // Each record gets its own Guarded call, and the return for an unknown id leaves only the
        // lambda, so the loop goes on to the next player.
        Guarded([&] {
            const auto id = Utils::ToText(record.at("id"));
            auto* player = GetPlayerById(id);
            if (!player) return Logger::LogError("known player {0}: ", id);
            // The local player is passed over if it is in the list, since HandlePlayerReady has
            // already put it in place.
            if (!player->isLocal) player->RemotePlayerEnterGame(record);
        });
    }
    // Past this line there is a current room, because IsQuickGame is false without one; that is
    // what allows curRoomInfo to be used unchecked. The time left is stored before the event, so
    // listeners and the room info agree.
    if (!IsQuickGame()) return;
    curRoomInfo->leftGameTime = Utils::GetJsonInt(Member(data, "game"), "leftTime");
    Fire(UIEvents::OnGameLeftTime, Group::UI, curRoomInfo->leftGameTime);
}

// Takes back the made-up place from SendJoin by moving the avatar to zero, then activates it and
// hands it to the controllers. It needs a spawned local avatar.
void PlayerManager::HandlePlayerReady() {
    localPlayerComponent->PlaceAt({});
    // The request has told the server a made-up position, which a player at rest would never correct.
    localPlayerComponent->gpsTransform->ForgetReport();
    Logger::Log("user back to zero");
    localPlayerComponent->SetActive(true);
    // The camera is recentred before it is switched on. Without a "Camera" child the error is
    // logged, and the player is still made ready and registered.
    if (const auto camera = localPlayerComponent->Object().TryFind("Camera")) {
        RecenterLocalPlayerCamera();
        camera.SetActive(true);
    } else {
        Logger::LogError("local camer error");
    }
    localPlayerComponent->isReady = true;
    PlayerControllerManager::Instance().RegisterPlayer(localPlayerComponent.Get());
}

// With isGpsOn false the fix serves only as a trigger: its contents are ignored and the avatar
// takes its local data instead.
void PlayerManager::OnGps(const GPSData& fix) {
    if (!localPlayerComponent) return;
    isGpsOn ? localPlayerComponent->SetGpsData(fix) : localPlayerComponent->SetLocalData();
}

void PlayerManager::RecenterLocalPlayerCamera() const {
    if (localPlayerComponent) localPlayerComponent->RecenterLocalPlayerCamera();
}

// A push without an id throws, but x and y are read only for a known remote avatar. Pushes about
// the local one are ignored, as its position comes from OnGps.
void PlayerManager::OnMove(const Json& push) const {
    const auto* player = GetPlayerById(Utils::ToText(push.at("id")));
    if (player && !player->isLocal) player->OnMove({Utils::ToFloat(push.at("x")), Utils::ToFloat(push.at("y"))});
}

void PlayerManager::OnGroupState(const Json& push) const {
    auto* player = GetPlayerById(Utils::GetJsonString(push, "id"));
    if (!player) return Logger::LogError("unknown player state :" + JsonText(push));
    // Both numbers are stored before the icon changes and the event fires, so whatever redraws
    // from the avatar then finds the new team.
    player->playerNo = Utils::GetJsonInt(push.at("group"), "num");
    player->groupIndex = Utils::GetJsonInt(push.at("group"), "index");
    player->ChangeIcon();
    Fire(NetEvents::OnGroupState, Group::UI, player);
}

// An unknown player is logged and not spawned here. A known one takes in the record even while
// this player is outside the scene, and is taken out again right after.
void PlayerManager::OnPlayerEnterGame(const Json& record) const {
    Logger::Log("OnPlayerEnterGame:" + JsonText(record));
    auto* player = GetPlayerById(Utils::ToText(record.at("id")));
    if (!player) return Logger::LogError("find not the player " + JsonText(record));
    player->isLocal ? player->LocalPlayerEnterGame(record) : player->RemotePlayerEnterGame(record);
    // Others may enter a running game while this player still waits in its lobby.
    if (!isInGameScene) player->LeaveGame();
}

// The two pushes reach the inventory differently: an addition is unwrapped to its "data" member, a
// removal is passed on whole.
void PlayerManager::OnBagAdd(const Json& push) const { localPlayerComponent->inventory->OnBagAdd(push.at("data")); }
void PlayerManager::OnBagRemove(const Json& push) const { localPlayerComponent->inventory->OnBagRemoveItem(push); }

void PlayerManager::HandlePickItem(const Json& push) const {
    Logger::Log("HandlePickItem: " + JsonText(push));
    const Json& data = push.at("data");
    const auto ownerId = Utils::GetJsonString(data, "ownerId");
    const auto type = static_cast<ITEM_TYPE>(Utils::GetJsonInt(data, "type"));
    const auto itemId = Utils::GetJsonString(data, "id");
    // The item is gone from the map whoever took it, so it leaves the local player's detected
    // items for other owners too.
    localPlayerComponent->inventory->RemoveFromAllDetect(itemId);

    const auto who = InYellow(IsLocalPlayer(ownerId) ? "你" : GetPlayerName(ownerId));
    PostLogLine(MsgTextType::Notice, who + "拾取 " + InRed(Utils::GetJsonString(data, "name")) + " 成功");
    Fire(NetEvents::OnPickItem, Group::UI, data);
    Fire(UIEvents::OnRemoveMapItem, Group::UI, data);
    // Fires only when the local player took the C4. For other items or owners, the two events
    // above are the only ones.
    if (type == ITEM_TYPE::C4 && IsLocalPlayer(ownerId)) Fire(UIEvents::OnItemStateRemove, Group::UI, itemId);
}

// The try block covers both the lookup and the item's own OnTrigger, so a std::exception from
// either is logged here and does not reach the caller.
void PlayerManager::OnTriggerItem(const Json& push) const {
    try {
        auto* item = GameMapManager::Instance().GetMapItem(Utils::GetJsonString(push, "itemId"));
        if (!item) return Logger::LogError("on trigger item on map: " + JsonText(push));
        item->OnTrigger(localPlayerComponent.Get());
    } catch (const std::exception& failure) {
        Logger::LogError("OnTriggerItem error: {}", failure.what());
    }
}

void PlayerManager::UpdatePlayerBlood(const std::string& id, int blood) const {
    if (auto* player = GetKnownPlayer(id)) player->SetBlood(blood);
}

// The two ids are tested independently, and the event fires even if neither is local. From 2 kills
// and 1 death, a kill by the local player sends 3 and 1; a kill between two others sends 2 and 1
// again.
void PlayerManager::KillCount(const std::string& killerId, const std::string& targetId) {
    if (IsLocalPlayer(killerId)) ++killNum;
    if (IsLocalPlayer(targetId)) ++beKillNum;
    Fire(UIEvents::OnKill, Group::UI, killNum, beKillNum);
}

void PlayerManager::LocalPlayerFire(Vec2 target) const {
    if (localPlayerComponent) localPlayerComponent->Fire(target);
}

// A shot by an id that GetKnownPlayer does not find is dropped.
void PlayerManager::PlayerFire(const std::string& id, Vec2 target) const {
    if (const auto* player = GetKnownPlayer(id)) player->Fire(target);
}

}  // namespace skirmish

/*
 * Pairs the name of each push it knows with the function that acts on it, in one table that
 * PushHandlers() exposes. Small templates cover pushes that go on unchanged to the interface, to
 * PlayerManager or to the stored results. The other functions read the fields, bring players,
 * gear, map or inventory up to date, and then tell the interface or the Announcer. They keep no
 * state of their own: what they change lives in the singletons, and several of them do nothing
 * while there is no local player.
 */
#include "net/pushes/PushHandlers.h"

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/ui/UIManager.h"
#include "map/GameMapManager.h"
#include "net/GameClient.h"
#include "net/NetEvents.h"
#include "net/pushes/Announcer.h"
#include "net/pushes/PushFields.h"
#include "net/web/GameDataManager.h"

namespace skirmish {
namespace {

PlayerManager& Players() { return PlayerManager::Instance(); }
PlayerComponent* LocalPlayer() { return Players().localPlayerComponent.Get(); }

/// The interface hears of a push under the push's own name.
template <class... Values>
void TellInterface(const char* name, const Values&... values) {
    // NetManager fires the raw push in the group Net. Firing in the group UI keeps the two apart
    // although the name is the same.
    EventManager::Instance().Fire(name, Group::UI, values...);
}

// The name is a reference to a constant, because a string literal cannot be a template argument.
// Each name yields a function of its own with the signature that the table needs.
template <const auto& name>
void ToInterface(const Json& push) {
    TellInterface(name, push);
}

// The member function is fixed at compile time: `ToPlayers<&PlayerManager::OnMove>` calls
// `OnMove(push)` on the PlayerManager instance.
template <auto operation>
void ToPlayers(const Json& push) {
    (Players().*operation)(push);
}

template <RESULT_TYPE type>
void ToResults(const Json& push) {
    GameDataManager::Instance().SetResult(type, push);
}

/// For the pushes whose readers subscribe for themselves and may be absent; the bus reports an unheard event.
void Ignore(const Json&) {}

void OnEnterRoomEvent(const Json& push) {
    // The local player's own entry is skipped, so only others are added here.
    if (!Players().IsLocalPlayer(Utils::GetJsonString(push, "id"))) Players().AddPlayer(push);
}

void OnLeaveRoomEvent(const Json& push) {
    Logger::Log("OnLeaveRoomEvent: " + JsonText(push));
    const auto id = Utils::GetJsonString(push, "id");
    if (Players().IsLocalPlayer(id)) {
        LocalPlayer()->ResetGroup();
    } else {
        Players().RemovePlayer(id);
    }
    // Sent last, so that whoever listens finds the player already removed or the group already
    // reset.
    TellInterface(NetEvents::OnLeaveRoom, push);
}

void OnRoomOwner(const Json& push) {
    Players().curRoomOwnerId = Utils::GetJsonString(push, "owner");  // for the team rows that are made later
    TellInterface(NetEvents::OnRoomOwner, push);
}

void OnGameState(const Json& push) {
    const auto state = static_cast<GameState>(Utils::GetJsonInt(push, "state"));
    // A player on the way out is not drawn back in.
    if (state == GameState::START && GameClient::Instance().IsLeaving()) return;
    // A START refused above returns before this line and leaves the old state in place. States
    // other than START and END are recorded here and have no further effect.
    Players().curGameState = state;
    if (state == GameState::END) {
        Logger::Log("game end");
        Players().gear.HardReset();
        UIManager::Instance().HidePanel("CommonCanvas/TimeNoticePanel");  // no revival is counted down over the results
        // Listeners get the state value, not the push.
        TellInterface(NetEvents::OnGameState, GameState::END);
    } else if (state == GameState::START) {
        Logger::Log("game start");
        if (Players().IsGameType({GAME_TYPE::MaiBao})) {
            // The round numbers are read in this game type only, and before StartGame below, so
            // that they are already current when it runs.
            Players().totalRound = Utils::GetJsonInt(PartOf(push, "round"), "total");
            Players().curRound = Utils::GetJsonInt(PartOf(push, "round"), "num");
        }
        GameClient::Instance().StartGame();
    }
}

void OnBlood(const Json& push) {
    // Serves both the blood and the property push. Without a local player the values are dropped.
    if (auto* local = LocalPlayer()) local->OnProperty(push);
}

void OnProperty(const Json& push) {
    Logger::Log("OnProperty: " + JsonText(push));
    OnBlood(push);
}

void OnRoleState(const Json& push) {
    Logger::Log("role state: " + JsonText(push));
    const auto userId = Utils::GetJsonString(push, "userId");
    const auto state = static_cast<ROLE_STATE>(Utils::GetJsonInt(push, "state"));
    if (Players().IsLocalPlayer(userId)) {
        // Whatever goes wrong on screen, the gun is locked or freed.
        Guarded([&] { LocalPlayer()->OnRoleState(push); });
        // The local player's case ends here. The group check and the call for rescue below concern
        // other players only.
        return Players().gear.HandleHardwareRoleState(state);
    }
    auto* avatar = Players().GetPlayerById(userId);
    if (!avatar) return;
    avatar->OnRoleState(push);
    // The avatar has already taken its new state by now. Only the rescue message depends on the
    // group, since IsOfLocalTeam could not tell the team without it.
    if (!push.contains("group")) return Logger::LogError("role state error " + JsonText(push));
    if (state == ROLE_STATE::RESCUE && IsOfLocalTeam(push)) Announcer::RescueWanted(userId);
}

void OnSpawnItems(const Json& push) {
    constexpr int kFirstSpawn = 1;
    constexpr int kRefresh = 2;
    // A push without a type counts as a first spawn.
    const int spawnType = Utils::GetJsonInt(push, "type", kFirstSpawn);
    for (const Json& item : PartOf(push, "data")) {
        // Each item is guarded on its own, so that one that fails does not keep the rest off the
        // map.
        Guarded([&] { GameMapManager::Instance().AddGameMapItem(item, spawnType); });
    }
    // Announced once for the whole list, after its items have been handled. A first spawn passes
    // without a message.
    if (spawnType == kRefresh) Announcer::ItemsRefreshed();
}

void OnUseItem(const Json& push) {
    const Json& item = PartOf(push, "data");
    // The first three kinds share a message that names the user. A C4 has its own message and also
    // tells the interface, while a ReAliveCard is taken off the map without any announcement.
    switch (static_cast<ITEM_TYPE>(Utils::GetJsonInt(item, "type"))) {
        case ITEM_TYPE::Mine:
        case ITEM_TYPE::SignalGun:
        case ITEM_TYPE::Bandage: return Announcer::ItemUsed(item);
        case ITEM_TYPE::C4: return Announcer::BombPlanted(item);
        case ITEM_TYPE::ReAliveCard:
            return GameMapManager::Instance().RemoveGameMapItem(Utils::GetJsonString(item, "id"));
        default: Logger::LogError("使用未知的物品" + JsonText(push));
    }
}

void OnItemClear(const Json& push) {
    const Json& items = PartOf(push, "items");
    if (const auto& map = GameMapManager::Instance().curMap) {
        // The list holds bare ids rather than item records, so each one is turned into text for
        // the lookup.
        for (const Json& id : items) map->RemoveGameMapItem(Utils::ToText(id));
    }
    if (static_cast<ITEM_TYPE>(Utils::GetJsonInt(push, "type")) == ITEM_TYPE::Mine) {
        // The number is that of the ids in the push, not of items found on the map, so it is
        // announced even when there is no current map.
        Announcer::MinesCleared(Utils::GetJsonString(push, "id"), items.size());
    }
}

void OnGameGroupResult(const Json& push) {
    ToResults<RESULT_TYPE::GROUP>(push);
    // "info" is read as the number of the winning team, and decides between the winning and the
    // losing sound.
    Announcer::Winner(Utils::GetJsonInt(push, "info"));
}

void OnUseDrug(const Json& push) {
    if (auto* local = LocalPlayer()) local->inventory->UseItem(Utils::GetJsonString(push, "id"));
}

void OnEquipChange(const Json& push) {
    if (auto* local = LocalPlayer()) local->inventory->OnEquipChange(push);
}

void OnAirDrop(const Json& push) {
    Utils::SendTopNotice("空投出现");
    TellInterface(NetEvents::OnAirDrop, push);
}

void OnRescue(const Json& push) {
    constexpr int kRescued = 1;
    // Any other result is dropped without a message. Listeners get the number 1, not the push.
    if (Utils::GetJsonInt(push, "data") != kRescued) return;
    Utils::SendTopNotice("复活成功");
    TellInterface(NetEvents::OnRescue, kRescued);
}

void OnBattleInfo(const Json& push) {
    Logger::Log("show battle Info: " + JsonText(push));
    // This game type gets no score display, so the push is only logged.
    if (Players().IsGameType({GAME_TYPE::HuangYe})) return;
    const Json& scores = PartOf(push, "data");
    // The scores are keyed by the texts "1" and "2" and always passed in that order: {"data":
    // {"1": 12, "2": 9}} fires 12, then 9.
    TellInterface(NetEvents::OnBattleInfo, Utils::GetJsonInt(scores, "1"), Utils::GetJsonInt(scores, "2"));
}

// A push is wired up by adding a row. Rows may point straight at an Announcer function when there
// is nothing to update, and a name bound to Ignore still has a handler, so the bus does not report
// it as unheard.
constexpr PushHandler kHandlers[] = {
    {NetEvents::OnShutDownRoom, [](const Json&) { Announcer::RoomClosing(); }},
    {NetEvents::OnEnterRoom, OnEnterRoomEvent},
    {NetEvents::OnLeaveRoom, OnLeaveRoomEvent},
    {NetEvents::OnBagUpdate, [](const Json& push) { Logger::Log("OnBagUpdate: " + JsonText(push)); }},
    {NetEvents::OnlineNum, [](const Json& push) { Logger::Log("OnLineNum: " + JsonText(push)); }},
    {NetEvents::OnMove, ToPlayers<&PlayerManager::OnMove>},
    {NetEvents::OnGameState, OnGameState},
    {NetEvents::OnHit, Announcer::Hit},
    {NetEvents::OnBlood, OnBlood},
    {NetEvents::OnEnterGame, ToPlayers<&PlayerManager::OnPlayerEnterGame>},
    {NetEvents::OnSpawnItems, OnSpawnItems},
    {NetEvents::OnCircleState, ToInterface<NetEvents::OnCircleState>},
    {NetEvents::OnCircleNotify, ToInterface<NetEvents::OnCircleNotify>},
    {NetEvents::OnProperty, OnProperty},
    {NetEvents::OnRoleState, OnRoleState},
    {NetEvents::OnStayPointState, Ignore},
    {NetEvents::OnGamePlayerResult, ToResults<RESULT_TYPE::PLAYERS>},
    {NetEvents::OnGameRound, ToResults<RESULT_TYPE::ROUND>},
    {NetEvents::OnPickItem, ToPlayers<&PlayerManager::HandlePickItem>},
    {NetEvents::OnUseItem, OnUseItem},
    {NetEvents::OnGroupState, ToPlayers<&PlayerManager::OnGroupState>},
    {NetEvents::OnGameGroupResult, OnGameGroupResult},
    {NetEvents::OnBagRemove, ToPlayers<&PlayerManager::OnBagRemove>},
    {NetEvents::OnTriggerItem, ToPlayers<&PlayerManager::OnTriggerItem>},
    {NetEvents::OnHurt, Announcer::Hurt},
    {NetEvents::OnBagAdd, ToPlayers<&PlayerManager::OnBagAdd>},
    {NetEvents::OnStayPointMembers, Announcer::StayPointMembers},
    {NetEvents::OnStayPointEnter, Announcer::StayPointEnter},
    {NetEvents::OnStayPointLeave, Ignore},
    {NetEvents::OnRoomOwner, OnRoomOwner},
    {NetEvents::OnItemClear, OnItemClear},
    {NetEvents::OnEquipState, ToInterface<NetEvents::OnEquipState>},
    {NetEvents::OnUseDrug, OnUseDrug},
    {NetEvents::OnEquipChange, OnEquipChange},
    {NetEvents::OnClipState, Ignore},
    {NetEvents::OnAirDrop, OnAirDrop},
    {NetEvents::OnRescue, OnRescue},
    {NetEvents::OnKill, Announcer::Kill},
    {NetEvents::OnBattleInfo, OnBattleInfo},
    {NetEvents::OnKillInfo, Ignore},
};

}  // namespace

// The span only views the table, which has static storage, so it stays valid for as long as the
// program runs.
std::span<const PushHandler> PushHandlers() { return kHandlers; }

}  // namespace skirmish

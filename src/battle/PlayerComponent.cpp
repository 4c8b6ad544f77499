/*
 * Keeps one avatar in step with the server's records and pushes, and sends the local player's
 * requests back. Every record passes through TakeRecord for identity, place and group; SetData
 * then adds the name and role, while TakeGameRecord adds the state, blood and bullets and shows
 * the avatar. Requests change no role state here: the state changes when the server's push reaches
 * OnRoleState. Movement is handed to a smoother, GPS for the local avatar and network for a remote
 * one, and PlaceAt bypasses both.
 */
#include "battle/PlayerComponent.h"

#include "battle/AvatarDetect.h"
#include "battle/Inventory.h"
#include "battle/PlayerManager.h"
#include "battle/avatar/AvatarView.h"
#include "battle/avatar/GuideLines.h"
#include "battle/avatar/MoveSimulator.h"
#include "battle/avatar/RoleStateRules.h"
#include "battle/effects/AutoAudioComponent.h"
#include "battle/effects/AutoBloodComponent.h"
#include "battle/effects/PlayerSignalComponent.h"
#include "battle/effects/SyncDataComponent.h"
#include "battle/gun/GunManager.h"
#include "battle/points/StartPoint.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "map/gps/GPSData.h"
#include "map/gps/GPSTransform.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/NetworkTransform.h"
#include "net/Routes.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {
namespace {

PlayerManager& Match() { return PlayerManager::Instance(); }

void Notify(const char* route, const Json& body = Json::object()) { NetManager::Instance().Send(route, body); }

// Reports a value of the wrong type by its key. The result points into the parent, which must
// outlive it.
const Json& RequireObject(const Json& parent, const char* key) {
    const Json& member = parent.at(key);
    if (!member.is_object()) throw std::invalid_argument(fmt::format("\"{}\" is not an object", key));
    return member;
}

}  // namespace

void PlayerComponent::OnCreate() {
    // AvatarDetect volumes watch the Local layer alone, so a remote body does not set them off.
    collider2D = &Object().AddComponent<TriggerBody>(kBodyRadius, isLocal ? AvatarLayer::Local : AvatarLayer::Remote);
    inventory = &Object().AddComponent<Inventory>();
    // Needed before the first record arrives, because both ways of taking one end in ChangeIcon,
    // which uses the view unchecked.
    view = &Object().AddComponent<AvatarView>(*this);
    if (isLocal) guideLines = &Object().AddComponent<GuideLines>(*this);
}

// Player records

/// Takes what every record holds, and gives its "info".
const Json& PlayerComponent::TakeRecord(const Json& record) {
    // The record is copied, but the returned "info" points into the caller's record and not into
    // this copy.
    data = record;
    id = userId = Utils::ToText(record.at("id"));
    const Json& info = RequireObject(record, "info");
    const Json& position = RequireObject(info, "position");
    PlaceAt(
        {static_cast<float>(Utils::GetJsonInt(position, "x")), static_cast<float>(Utils::GetJsonInt(position, "y"))});
    const Json& group = RequireObject(info, "group");
    groupIndex = Utils::ToInt(group.at("index"));
    playerNo = Utils::ToInt(group.at("num"));
    return info;
}

// Fills the fields without telling the UI. A record that lacks a field throws before isReady is
// set, so a half-read avatar does not count as being in the game.
void PlayerComponent::TakeGameRecord(const Json& record) {
    const Json& info = TakeRecord(record);
    state = static_cast<ROLE_STATE>(Utils::ToInt(info.at("state")));
    const Json& property = RequireObject(info, "property");
    blood = Utils::ToInt(property.at("blood"));
    bullet = Utils::ToInt(property.at("bullet"));
    isReady = true;
    ChangeIcon();
    SetActive(true);
}

// The room's record: it leaves state, blood and isReady alone, so it can refresh a known player at
// any time.
void PlayerComponent::SetData(const Json& record) {
    const Json& info = TakeRecord(record);
    name = Utils::GetJsonString(info, "name");
    roleIndex = Utils::GetJsonInt(info, "roleIndex", 1);
    ChangeIcon();
    Logger::Log(id + "player set data  " + JsonText(record));
}

void PlayerComponent::LocalPlayerEnterGame(const Json& record) {
    Logger::Log("LocalPlayerEnterGame: " + JsonText(record));
    TakeGameRecord(record);
    const Json& info = record.at("info");
    // The state and properties were stored just above, but silently. Passing them on as if pushed
    // fires the UI events and applies the local rules.
    OnRoleState(info);
    OnProperty(info.at("property"));
    Fire(UIEvents::OnGroup, Group::UI, info.at("group"));
    // The lookup of "bag" is inside the guard too, so a record without one still lets the player
    // in.
    Guarded([&] { inventory->OnBag(record.at("bag")); });
    Object().GetOrAddComponent<SyncDataComponent>();
    // Other game types leave signalComponent null, and entering or leaving the circle then does
    // nothing.
    if (Match().IsGameType({GAME_TYPE::HuangYe}))
        signalComponent = &Object().GetOrAddComponent<PlayerSignalComponent>();
}

void PlayerComponent::RemotePlayerEnterGame(const Json& record) { TakeGameRecord(record); }

void PlayerComponent::ChangeIcon() const { view->Refresh(); }

// The game scene and the room

void PlayerComponent::EnterGame() {
    // GetOrAddComponent keeps a repeated entry from doubling the effects.
    if (Match().IsQuickGame()) Object().GetOrAddComponent<AutoBloodComponent2>();
    if (Match().IsGameType({GAME_TYPE::TuanDui})) Object().GetOrAddComponent<AutoBloodComponent>();
    Object().GetOrAddComponent<AutoAudioComponent>();
    Object().GetOrAddComponent<RoleStateRules>().isFirstReactive = false;
    bulletCost = 0;
    signal = kStartSignal;
}

// LeaveRoom keeps the local avatar for the next room, so what the last game left on it must be
// reset by hand. The worn gear and the bag are not touched here.
void PlayerComponent::LeaveGame() {
    SetActive(false);
    isReady = false;
    // Or the last game's state would decide about hits and the gun's lock until the next game names one.
    state = ROLE_STATE::NONE;
    ChangeIcon();
    isOnStartPoint = isInRealiveCard = false;
    onTouchStartPoint = nullptr;
    curC4Point = nullptr;
    curReAliveCardMapItem = nullptr;
    if (guideLines) guideLines->Clear();
    while (auto* effect = Object().GetComponent<AvatarEffect>()) effect->Remove();
}

// -1 stands for no group and no number; IsPlayerJoinGroup and IsGroupOwner test for it.
void PlayerComponent::ResetGroup() { playerNo = groupIndex = -1; }

// Role state

void PlayerComponent::OnRoleState(const Json& push) {
    // Stored first, so that the guide line, the UI and the rules below already find the new state.
    // A remote avatar needs only this and its icon.
    state = static_cast<ROLE_STATE>(Utils::ToInt(push.at("state")));
    ChangeIcon();
    if (!isLocal) return;
    ToggleLinkLine();
    Fire(NetEvents::OnRoleState, Group::UI, state);
    Object().GetOrAddComponent<RoleStateRules>().Apply(push);
}

void PlayerComponent::AutoRealive() const { Notify(Routes::reAlive); }
void PlayerComponent::BackStartPoint() const { Notify(Routes::backStartPoint); }

void PlayerComponent::RescueFailed(const std::string& fireId) const {
    Notify(Routes::rescueFailed, {{"fid", fireId}, {"sid", userId}, {"pos", 2}});
}

void PlayerComponent::OnLiveClick() const {
    // Only a player not yet placed or a dead one may go on. Someone alive or waiting for a rescue
    // gets no message.
    if (state != ROLE_STATE::NONE && !isDead()) return;
    if (!isOnStartPoint) return PostTopLine(MsgTextType::Notice, "不在出生点范围内");
    if (!isInRightStartPoint()) return PostTopLine(MsgTextType::Notice, "走错了出生点");
    // Dead asks to be revived; NONE asks to be placed on the start point.
    Notify(isDead() ? Routes::reAlive : Routes::setOnStartPoint);
}

// Unlike OnLiveClick, it does not check the place again, and it also serves a living player, who
// is sent back to the start point and loses the guide line.
void PlayerComponent::OnLiveClick1() const {
    Logger::Log("OnLiveClick 当前的用户 state :{}", static_cast<int>(state));
    if (!isReady) return;  // the countdown has outlasted the game
    if (state == ROLE_STATE::NONE) Notify(Routes::setOnStartPoint);
    if (state == ROLE_STATE::DEAD) AutoRealive();
    if (state == ROLE_STATE::ALIVE) {
        BackStartPoint();
        RemoveLinkLine();
    }
}

bool PlayerComponent::isInRightStartPoint() const {
    // In HuangYe any start point will do. Elsewhere the point's index must equal the group's:
    // group 2 is right on point 2 and wrong on point 1, and touching no point is wrong too.
    return Match().IsGameType({GAME_TYPE::HuangYe}) || (onTouchStartPoint && isSameGroup(onTouchStartPoint->index));
}

// Blood and signal

void PlayerComponent::OnProperty(const Json& property) {
    Fire(NetEvents::OnProperty, Group::UI, property);
    // Either key may be missing, and then its field keeps its value: a push with only "bullet"
    // ends before the blood is looked at.
    if (property.contains("bullet")) bullet = Utils::ToInt(property.at("bullet"));
    if (!property.contains("blood")) return;
    blood = std::max(0, Utils::ToInt(property.at("blood")));
    // EnterGame adds this component, so it may not be there yet.
    auto* voice = Object().GetComponent<AutoAudioComponent>();
    if (voice && blood <= AutoAudioComponent::kLowBlood) voice->BeginCheck();
}

void PlayerComponent::SetBlood(int value) {
    blood = value;
    if (isLocal) Fire(NetEvents::OnBlood, Group::UI, Json{{"blood", blood}});
}

void PlayerComponent::AddBlood(int value) {
    if (!Match().isInGameScene || !Match().curRoomInfo) return;
    // Capped at the room's limit: with a limit of 100, 95 plus 10 gives 100. The sum is made in 64
    // bits so that a huge value cannot overflow before the cap applies.
    blood = static_cast<int>(std::min<qint64>(Match().curRoomInfo->gameConfig_blood, qint64{blood} + value));
    Fire(NetEvents::OnProperty, Group::UI, Json{{"blood", blood}});
}

void PlayerComponent::AddSignal(int value) {
    if (!Match().isInGameScene || !Match().curRoomInfo) return;
    // The same 64-bit sum and cap as in AddBlood, with the room's signal limit.
    signal = static_cast<int>(std::min<qint64>(Match().curRoomInfo->gameConfig_signal, qint64{signal} + value));
    ReportSignal();
}

void PlayerComponent::TakeSignalDamage(int value) {
    // Stops at 0: a signal of 5 that takes 10 damage becomes 0, not -5.
    signal = std::max(0, signal - value);
    ReportSignal();
}

// The signal is counted on this phone, so each change goes to the server as well as to the UI.
void PlayerComponent::ReportSignal() const {
    Fire(UIEvents::OnSignal, Group::UI, signal);
    Notify(Routes::updateSignal, {{"signal", signal}});
}

void PlayerComponent::EnterGameCircle() const {
    if (signalComponent) signalComponent->SetInGameCircle(true);
}

void PlayerComponent::LeaveGameCircle() const {
    if (signalComponent) signalComponent->SetInGameCircle(false);
}

// Position

void PlayerComponent::PlaceAt(Vec2 position) const {
    // The smoothers must forget their waiting points, or they would pull the avatar back towards
    // its old path.
    Object().SetPosition(position);
    if (gpsTransform) gpsTransform->ClearPoints();
    if (networkTransform) networkTransform->ClearPoints();
}

void PlayerComponent::SetGpsData(const GPSData& fix) const {
    const Vec2 position = fix.GetPosition();
    Logger::Log("SetGpsData: {} {}", position.x, position.y);
    // Fixes that come before the game starts are logged but move nothing.
    if (isReady && gpsTransform) gpsTransform->OnMove(position);
}

void PlayerComponent::SetLocalData() const {
    // The smoother adds the offset back.
    const auto& room = Match().curRoomInfo;
    // Standing at (10, 5) with an offset of (2, 1), it passes on (8, 4), which the smoother turns
    // back into (10, 5).
    if (isReady && gpsTransform && room) gpsTransform->OnMove(GetPosition() - room->gpsOffset);
}

void PlayerComponent::OnMove(Vec2 position) const {
    if (networkTransform) networkTransform->OnMove(position);
}

void PlayerComponent::RecenterLocalPlayerCamera() const { Object().TryFind("Camera").SetPosition({}); }

void PlayerComponent::Fire(Vec2 target) const {
    const Vec2 aim = target - GetPosition();
    // The gun gets a direction of length 1: a target (3, 4) away gives (0.6, 0.8). A target on the
    // avatar itself has no direction and would divide by zero, so no shot is fired.
    if (aim.Length() > 0) GunManager::Instance().Fire(GetPosition(), aim / aim.Length());
}

// Remote avatars have no guide lines, so the call does nothing for them.
void PlayerComponent::ToggleLinkLine() const {
    if (guideLines) guideLines->ToggleLinkLine();
}

void PlayerComponent::RemoveLinkLine() const {
    if (guideLines) guideLines->RemoveLinkLine();
}

// The three developer moves share one MoveSimulator, added on first use.
void PlayerComponent::SimulateMove1() const { Object().GetOrAddComponent<MoveSimulator>().Toggle(1, 1); }
void PlayerComponent::SimulateMove10() const { Object().GetOrAddComponent<MoveSimulator>().Toggle(2, 15); }
void PlayerComponent::SimulateLocalMove() const { Object().GetOrAddComponent<MoveSimulator>().Creep(); }

}  // namespace skirmish

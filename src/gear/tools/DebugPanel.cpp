/*
 * Fills a panel of debug buttons that imitate events of a match. Some clicks go through the gear
 * simulator as if hardware had reported them, others are sent to the server, and others act
 * directly on the local avatar, the GPS flag or the Bluetooth link. The shot buttons share
 * shotPos, which toggleShotPos switches. Players are looked up at the click, so the buttons can be
 * wired before there are any.
 */
#include "gear/tools/DebugPanel.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "gear/BluetoothManager.h"
#include "gear/DeviceSimulateManager.h"
#include "net/NetManager.h"
#include "net/PositionJson.h"
#include "net/Routes.h"

namespace skirmish {
namespace {

// Each pair is a button name and the item key it sends: spawnClip1 asks the server for
// "clip_common".
constexpr std::pair<const char*, const char*> kSpawnButtons[] = {
    {"spawnBandage", "bandage"},
    {"spawnHelmet1", "helmet_1"},
    {"spawnHelmet2", "helmet_2"},
    {"spawnHelmet3", "helmet_3"},
    {"spawnArmor1", "armor_1"},
    {"spawnArmor2", "armor_2"},
    {"spawnArmor3", "armor_3"},
    {"spawnClip1", "clip_common"},
    {"spawnClip2", "clip_fast"},
    {"spawnBag1", "bag_1"},
    {"spawnBag2", "bag_2"},
    {"spawnBag3", "bag_3"},
    {"spawnAidPacket", "aidPacket"},
    {"spawnMedicalKit", "medicalKit"},
    {"spawnSignalBattery", "signalBattery"},
    {"spawnSignalGun", "signalGun"},
    {"spawnRealiveCard", "realive_card"},
};

PlayerManager& Match() { return PlayerManager::Instance(); }
// May be null, as may the two below, so the code that uses them tests first.
PlayerComponent* Self() { return Match().localPlayerComponent.Get(); }
PlayerComponent* Enemy() { return Match().GetRandomEnemy(); }
PlayerComponent* Friend() { return Match().GetRandomFriend(); }

void Notify(const char* route, const Json& body = Json::object()) { NetManager::Instance().Send(route, body); }

/// A request to the server's simulation routes, whose replies do not matter.
void Simulate(const char* route, const Json& details = Json::object()) {
    Json body = {{"roomId", Match().curRoomId}};
    // Details go in at the top level, and a "roomId" among them would replace the one above.
    body.update(details);
    NetManager::Instance().Send(route, body, [](const Json&) {});
}

/// Ten metres west of the avatar.
Json SpawnPlace(const PlayerComponent& avatar) { return PositionJson(avatar.GetPosition() - Vec2{10, 0}); }

void MoveTo(const PlayerComponent& avatar, Vec2 place) {
    // The avatar moves at once, without waiting for the server, which is then told the new place.
    avatar.Object().SetPosition(place);
    Notify(Routes::move, MoveJson(avatar.id, place));
}

/// A hit on the local player, as the gear would report it.
void SimulateHit(int zone, const PlayerComponent* shooter) {
    if (!shooter) return;
    // Names only the shooter, since the one hit is the local player; ScriptShot has to name both.
    DeviceSimulateManager::Instance().OnSimShot({{"pos", zone}, {"index", shooter->playerNo}, {"id", shooter->userId}});
}

/// A shot between two players, told straight to the server.
void ScriptShot(int zone, const PlayerComponent* shooter, const PlayerComponent* target, const char* logText) {
    if (!shooter || !target) return;
    // fid is the one who fires and sid the one who is hit; index is the shooter's number, as in
    // SimulateHit.
    const Json body = {{"pos", zone}, {"index", shooter->playerNo}, {"fid", shooter->userId}, {"sid", target->userId}};
    Logger::Log(logText + JsonText(body));
    Notify(Routes::shot, body);
}

}  // namespace

void DebugPanel::OnCreate() {
    AddButton("close", [this] { SetActive(false); });
    AddShotButtons();
    AddMoveButtons();
    AddSpawnButtons();
    AddServerButtons();
    AddGearButtons();
}

void DebugPanel::AddButton(std::string_view name, std::function<void()> action) {
    Find("ButtonList").Find<Button>(name).OnClick(this, std::move(action));
}

void DebugPanel::AddAvatarButton(std::string_view name, std::function<void(PlayerComponent&)> action) {
    AddButton(name, [action = std::move(action)] {
        // Looked up at each click, not when the button is wired: the avatar may not exist yet, or
        // may be another one by then. Without one the click does nothing.
        if (auto* avatar = Self()) action(*avatar);
    });
}

void DebugPanel::AddShotButtons() {
    // shotPos is read through this at the click, so a toggle also applies to buttons already
    // wired.
    AddButton("enemyShot", [this] { SimulateHit(shotPos, Enemy()); });
    AddButton("friendShot", [this] { SimulateHit(shotPos, Friend()); });
    AddButton("shotSelf", [this] { SimulateHit(shotPos, Self()); });
    AddButton("enemyShotFriend", [this] { ScriptShot(shotPos, Enemy(), Friend(), "OnEnemyShotFriend : "); });
    AddButton("shotEnemy", [this] { ScriptShot(shotPos, Self(), Enemy(), "OnShotEnemy : "); });
    AddButton("shotFriend", [this] { ScriptShot(shotPos, Self(), Friend(), "OnShotFriend : "); });
    AddButton("toggleShotPos", [this] {
        // Taken before shotPos changes, for the label must name the newly chosen zone: from the
        // vest zone it switches to the helmet zone and shows the helmet text.
        const bool toHelmet = shotPos == BleConst::kVestZone;
        shotPos = toHelmet ? BleConst::kHelmetZone : BleConst::kVestZone;
        Find<Button>("ButtonList/toggleShotPos").SetText(toHelmet ? "击中头盔" : "击中马甲");
    });
    AddButton("costbullet", [] { DeviceSimulateManager::Instance().UpdateBullet(); });
    AddButton("reload", [] { DeviceSimulateManager::Instance().Reload(); });
    AddAvatarButton("signalDamage", [](PlayerComponent& avatar) { avatar.TakeSignalDamage(5); });
}

void DebugPanel::AddMoveButtons() {
    AddAvatarButton("backzero", [](PlayerComponent& avatar) { MoveTo(avatar, {0, 0}); });
    // Just beyond the range of a shot from the origin.
    AddAvatarButton("moveto2", [](PlayerComponent& avatar) { MoveTo(avatar, {0, 31}); });
    AddAvatarButton("move1", &PlayerComponent::SimulateMove1);
    AddAvatarButton("move10", &PlayerComponent::SimulateMove10);

    const auto showGps = [this] { Find<Button>("ButtonList/gpsToggle").SetText(Match().isGpsOn ? "GPS开" : "GPS关"); };
    showGps();
    // The handler keeps its own copy of showGps, a local that is gone by the time of the click.
    AddButton("gpsToggle", [showGps] {
        Match().isGpsOn = !Match().isGpsOn;
        showGps();
    });
}

void DebugPanel::AddSpawnButtons() {
    for (const auto& [name, key] : kSpawnButtons) {
        // key is copied as a pointer to a string literal, so it stays valid after the loop.
        AddAvatarButton(name, [key](PlayerComponent& avatar) {
            Simulate(Routes::spawnItem, {{"pos", SpawnPlace(avatar)}, {"key", key}});
        });
    }
    // The mine's place is the whole detail, merged in beside roomId, whereas an item's place sits
    // under "pos".
    AddAvatarButton("spawnMine", [](PlayerComponent& avatar) { Simulate(Routes::spawnMine, SpawnPlace(avatar)); });
}

void DebugPanel::AddServerButtons() {
    AddButton("backStartPoint", [] { Notify(Routes::backStartPoint); });
    AddButton("readyGame", [] { Notify(Routes::setOnStartPoint); });
    AddButton("reAlive", [] { Notify(Routes::reAlive); });
    AddButton("gameEnd", [] { Simulate(Routes::endGame); });
    AddButton("gameTimeSub", [] { Simulate(Routes::subGameTime); });
    AddButton("addKillNum", [] { Simulate(Routes::addKillNum); });
    AddButton("disconnect", [] {
        Logger::Log("click OnDisconnect");
        NetManager::Instance().Disconnect();
        // Called by hand with an empty object, so that the client's disconnect handler runs from
        // this button.
        NetManager::Instance().onDisconnect(Json::object());
    });
}

void DebugPanel::AddGearButtons() {
    // Lock and unlock are one command and differ only in the data byte, 00 or 01.
    AddButton("lockGun", [] { BluetoothManager::Instance().SendCmd(BleConst::LokcGun, "00"); });
    AddButton("unlockGun", [] { BluetoothManager::Instance().SendCmd(BleConst::LokcGun, "01"); });
    AddButton("disblue", [] { BluetoothManager::Instance().DisconnectCurrent(); });
    AddButton("connectblue", [] { BluetoothManager::Instance().ReconnectCurrent(); });
    AddButton("systeminit", [] { Match().gear.HandleHardwareGameData1(); });
    AddButton("systemreset", [] { Match().gear.HardReset(); });
}

}  // namespace skirmish

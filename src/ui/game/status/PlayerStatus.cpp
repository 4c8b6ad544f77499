/*
 * Keeps the player's own figures on screen by writing the values of each event straight into
 * labels and bars. It stores none of them: the handlers format what arrives, and the maximum of
 * the blood and signal gauges comes from the room's configuration. Subscriptions are made on show
 * and dropped on hide, so a hidden panel keeps the last values drawn. Some labels are fed by
 * several events, and the latest one wins.
 */
#include "ui/game/status/PlayerStatus.h"

#include <fmt/format.h>

#include "battle/worn/PlayerClip.h"
#include "battle/worn/PlayerProtection.h"
#include "framework/Utils.h"
#include "framework/ui/UIEvents.h"
#include "gear/BluetoothManager.h"
#include "net/NetEvents.h"
#include "ui/game/CurrentMatch.h"
#include "ui/lobby/HeadPictures.h"

namespace skirmish {
namespace {

// Shared because reload and clip events both write the loaded count, while reload and property
// events both write the reserve.
constexpr auto kClipBullets = "BottomPanel/NewInfo/Bullet/Num";
constexpr auto kReserveBullets = "BottomPanel/NewInfo/Bullet/Total";

}  // namespace

// The join reply need not mention the signal, which starts full.
void PlayerStatus::OnCreate() { ShowSignal(CurrentRoom().gameConfig_signal); }

void PlayerStatus::OnShow() {
    Subscribe(NetEvents::OnRoleState, Group::UI, &PlayerStatus::OnRoleState);
    Subscribe(NetEvents::OnProperty, Group::UI, &PlayerStatus::OnProperty);
    Subscribe(NetEvents::OnBlood, Group::UI, &PlayerStatus::OnBlood);
    Subscribe(UIEvents::OnGroup, Group::UI, &PlayerStatus::OnGroup);
    Subscribe(UIEvents::OnReloadBullet, Group::UI, &PlayerStatus::OnReloadBullet);
    Subscribe(UIEvents::OnPlayerArmor, Group::UI, &PlayerStatus::OnPlayerArmor);
    Subscribe(UIEvents::OnPlayerHelmet, Group::UI, &PlayerStatus::OnPlayerHelmet);
    Subscribe(UIEvents::OnPlayerClip, Group::UI, &PlayerStatus::OnPlayerClip);
    Subscribe(NetEvents::OnClipState, Group::UI, &PlayerStatus::OnClipState);
    Subscribe(UIEvents::OnSignal, Group::UI, &PlayerStatus::OnSignal);
    Subscribe(NetEvents::OnKillInfo, Group::Net, &PlayerStatus::OnKillInfo);
    Subscribe(DeviceInfoEvents::name, Group::DeviceInfo, &PlayerStatus::OnDeviceConnect);

    HeadPictures::ShowOwn(Find<Picture>("PlayerInfo/Head/Icon"));
    Write("PlayerInfo/Name", PlayerManager::Instance().playerName);
    // A connection made before the subscription above raises no new event, so the name of a device
    // already connected is drawn directly.
    if (const auto& gear = BluetoothManager::Instance().curConnectedObject) OnDeviceConnect(true, gear->name);
}

void PlayerStatus::OnRoleState(ROLE_STATE state) {
    // RESCUE has no text of its own: the countdown speaks for it.
    constexpr std::array kTexts = {"未准备", "无敌", "活动中", "死亡"};
    // The state's number is the index, so the order of the texts has to follow ROLE_STATE. The
    // unsigned cast turns a negative value into a very large one, and the bound then rejects it
    // along with states from 4 up.
    if (const auto index = static_cast<std::size_t>(state); index < kTexts.size())
        Write("PlayerInfo/State", kTexts[index]);
}

void PlayerStatus::OnGroup(const Json& group) {
    const std::string index = Utils::GetJsonString(group, "index");
    const bool isNumbered = CurrentRoom().gameType == GAME_TYPE::HuangYe;
    // HuangYe prints the group number itself. Elsewhere there are two team names, and an index
    // other than "1" is shown as team 2.
    Write("PlayerInfo/GroupState/Group", isNumbered ? "分组：" + index : "分组:" + TeamName(index == "1" ? 1 : 2));
    Write("PlayerInfo/GroupState/Index", "编号：" + Utils::GetJsonString(group, "num"));
}

void PlayerStatus::OnProperty(const Json& properties) {
    // A message may carry only some properties: a missing key leaves its figure as last drawn.
    // Blood goes through the handler that also serves the separate blood event.
    OnBlood(properties);
    if (properties.contains("bullet")) Write(kReserveBullets, Utils::ToText(properties.at("bullet")));
    // Here the signal counts only in HuangYe, whereas OnSignal draws it in whatever game type is
    // running.
    if (properties.contains("signal") && CurrentRoom().gameType == GAME_TYPE::HuangYe)
        ShowSignal(properties.at("signal"));
}

void PlayerStatus::OnBlood(const Json& properties) {
    if (!properties.contains("blood")) return;
    ShowGauge("PlayerInfo/ProgressBg/ProgressBar", properties.at("blood"), CurrentRoom().gameConfig_blood);
}

void PlayerStatus::OnReloadBullet(int total, int clipNum, int) {
    Write(kReserveBullets, std::to_string(total));
    Write(kClipBullets, std::to_string(clipNum));
}

// The clip must be valid for the length of the call; it is read at once and the pointer is not
// kept.
void PlayerStatus::OnPlayerClip(PlayerClip* clip) {
    Write("BottomPanel/Clip/Name", clip->name);
    OnClipState(clip);
}

void PlayerStatus::OnClipState(PlayerClip* clip) { Write(kClipBullets, std::to_string(clip->bulletNum)); }

void PlayerStatus::OnKillInfo(const Json& info) {
    // Pushes about other players are dropped, since these labels hold the local player's tally
    // only.
    if (!PlayerManager::Instance().IsLocalPlayer(Utils::GetJsonString(info, "userId"))) return;
    Write("PlayerInfo/Battle/Kill", Utils::GetJsonString(info, "kill"));
    Write("PlayerInfo/Battle/Death", Utils::GetJsonString(info, "beKill"));
}

void PlayerStatus::OnDeviceConnect(bool, const std::string& name) { Write("BottomPanel/NewInfo/Device/Num", name); }

void PlayerStatus::ShowSignal(const Json& value) const {
    ShowGauge("PlayerInfo/ProgressSignal/ProgressBar", value, CurrentRoom().gameConfig_signal);
}

// Feeds the bar and its label from the same pair, so they agree: a value of 80 with a maximum of
// 100 fills by 80 of 100 and reads "80/100".
void PlayerStatus::ShowGauge(std::string_view path, const Json& value, int maximum) const {
    const auto bar = Find<Bar>(path);
    bar.SetFill(Utils::ToFloat(value), static_cast<float>(maximum));
    bar.Find<Label>("Text").SetText(fmt::format("{}/{}", Utils::ToText(value), maximum));
}

void PlayerStatus::ShowProtection(std::string_view path, const PlayerProtection& piece) const {
    // Colours the number and the name alike: plain while endurance is at least 1, red from 0 down.
    const auto paint = [&](const std::string& text) {
        return piece.endurance > 0 ? text : Utils::getColorText(text, TextColor::Red);
    };
    const SceneObject slot = Find(path);
    slot.Find<Label>("Value").SetText(paint(std::to_string(piece.endurance)));
    slot.Find<Label>("Name").SetText(paint(piece.name));
}

}  // namespace skirmish

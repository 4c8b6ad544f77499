/*
 * Paints link colours and battery levels as the gear reports them, and decides on each show
 * whether the GPS row is visible. The reports arrive as events in the Bluetooth group, subscribed
 * at creation after the widgets they write to are found.
 */
#include "gear/panels/GameDevicePanel.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "gear/BleConst.h"

namespace skirmish {
namespace {
constexpr int kLowBattery = 30;
constexpr std::size_t kLinkBits = 8;
}  // namespace

void GameDevicePanel::OnCreate() {
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i] = Find(fmt::format("Menu2/Device{}/Icon", i));
    for (std::size_t i = 0; i < batteries.size(); ++i) {
        batteries[i] = Find<Label>(fmt::format("Menu2/Device{}/State", i));
    }
    gpsRow = Find("Menu2/Device3");
    Subscribe(BleConst::CmdOnBattery, Group::Bluetooth, &GameDevicePanel::OnBattery);
    Subscribe(BleConst::CmdOnConnect, Group::Bluetooth, &GameDevicePanel::OnConnect);
}

void GameDevicePanel::OnBattery(int first, int second, int third) {
    const std::array levels = {first, second, third};
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const auto text = fmt::format("{}%", levels[i]);
        // 30% is still red, 31% is not.
        batteries[i].SetText(levels[i] <= kLowBattery ? Utils::getColorText(text, TextColor::Red) : text);
    }
}

void GameDevicePanel::OnConnect(const std::string& bits) {
    // Only the first eight characters must be digits. With digits throughout, find_first_not_of
    // gives npos, which is not below 8.
    if (bits.size() < kLinkBits || bits.find_first_not_of("0123456789") < kLinkBits) {
        throw std::invalid_argument("not the link bits of the gear: " + bits);
    }
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // Icon 0 reads the eighth character and icon 3 the fifth: "00000101" turns icons 0 and 2
        // green.
        icons[i].Set("color", QColor(bits[kLinkBits - 1 - i] == '1' ? Qt::green : Qt::red));
    }
}

void GameDevicePanel::ToggleMenuByGame() {
    const auto& match = PlayerManager::Instance();
    if (!match.curRoomInfo) return;
    Logger::Log(match.IsQuickGame() ? "show gps state not" : "show gps state");
    if (!match.isInGameScene) Logger::LogError("show game scene gps state");
    // Hidden only in the game scene of a quick game.
    gpsRow.SetActive(!match.IsQuickGame() || !match.isInGameScene);
}

}  // namespace skirmish

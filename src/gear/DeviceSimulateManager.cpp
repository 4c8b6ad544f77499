/*
 * Builds notifications without any gear and hands them to BluetoothManager::OnDataReceive as if
 * the link had delivered them. Simulated reports start as a code and hex data, which EncodeCmd
 * frames; canned ones are whole frames in dashed hex. Neither needs a connected device, but the
 * receive path still applies its own conditions, such as dropping game commands outside a game
 * scene.
 */
#include "gear/DeviceSimulateManager.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/worn/PlayerClip.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "gear/BluetoothManager.h"
#include "gear/codec/GearFrame.h"

namespace skirmish {
namespace {

// The receive path does no more than log the address, so it need not be in the registry.
constexpr auto kAddress = "00:00:00:00:00:00";

void Inject(const GearFrame::Bytes& notification) {
    BluetoothManager::Instance().OnDataReceive(kAddress, notification);
}

/// Several of the canned frames have a wrong length or checksum, which the receive path must not mind.
void InjectCanned(std::string_view dashedHex) {
    // Without this ParseGpsData would stop before OnGpsData. It is set for each canned frame and
    // not set back here.
    PlayerManager::Instance().isDeviceGps = true;
    Inject(Utils::ToBytesFromHexStringByChar(dashedHex, '-'));
}

/// The values as the data of a frame. Wider ones would make data of another length, and read as another report.
std::optional<std::string> DataOf(std::initializer_list<int> values) {
    // 0 to 255 passes. {3, 12} becomes "030c", whereas 300 would print as "12c" and shift the
    // digits after it.
    if (std::ranges::all_of(values, [](int value) { return std::in_range<std::uint8_t>(value); })) {
        return fmt::format("{:02x}", fmt::join(values, ""));
    }
    Logger::LogError("cannot simulate a report of [{}]", fmt::join(values, ","));
    return std::nullopt;
}

}  // namespace

void DeviceSimulateManager::SendToDevice(const std::string& cmd, const std::string& content) {
    // EncodeCmd needs no link, unlike SendCmd, which would refuse without one.
    Inject(Utils::ToBytesFromHexString2(BluetoothManager::EncodeCmd(cmd, content)));
}

void DeviceSimulateManager::OnSimShot(const Json& body) {
    const int pos = Utils::GetJsonInt(body, "pos");
    const int index = Utils::GetJsonInt(body, "index");
    // The order is the one OnShot reads. A "pos" of 0 is published as kVestZone.
    if (const auto data = DataOf({pos, index})) SendToDevice(BleConst::Shot, *data);
}

void DeviceSimulateManager::UpdateBullet() {
    constexpr int kBurst = 50;
    const auto& avatar = PlayerManager::Instance().localPlayerComponent;
    if (!avatar || !avatar->playerClip) return;
    // A clip of 120 reports 70, and one of 30 reports 0 instead of -20. From 306 on the rest
    // exceeds 255, and DataOf refuses it.
    const int left = std::max(avatar->playerClip->GetBulletNum() - kBurst, 0);
    Logger::Log("子弹: {}", left);
    if (const auto data = DataOf({0, left})) SendToDevice(BleConst::Bullet, *data);
}

void DeviceSimulateManager::Reload() { SendToDevice(BleConst::Reload, "01"); }

void DeviceSimulateManager::SubscribeEvents() {
    Subscribe("OnSimShot", Group::Net, &DeviceSimulateManager::OnSimShot);
    Subscribe(BleConst::GameParams, Group::Net, &DeviceSimulateManager::OnRecvGameParams);
}

// The event's values are ignored. The answer is fixed, and OnGameParams reads its bytes as 7, 135,
// 2 and 1.
void DeviceSimulateManager::OnRecvGameParams(int, int, int, int) { SendToDevice(BleConst::GameParams, "07870201"); }

void DeviceSimulateManager::SendTest() { InjectCanned("55-AA-07-58-03-03-03-03-03-03-26-FE"); }

void DeviceSimulateManager::SendGps() {
    constexpr std::string_view kFix = "11623.4567E4000.0600N010124120000";
    // The fix travels as character codes: its first "1" goes out as 31.
    InjectCanned(
        fmt::format("55-AA-22-30-{}-00-FE", GearFrame::ToHex(GearFrame::Bytes(kFix.begin(), kFix.end()), "-")));
}

void DeviceSimulateManager::SendBattery() {
    // The switched byte is the one OnBattery passes to CountBattery: hex 30 is 48, and 05 is 5.
    InjectCanned(fmt::format("55-AA-04-37-44-50-{}-03-32-01-33-02-CF-FE", testState ? "30" : "05"));
}

void DeviceSimulateManager::SendConnect() { InjectCanned("55-AA-02-2A-07-33-FE"); }

void DeviceSimulateManager::SendMultiCmd() { InjectCanned(fmt::format("{0}-{0}-{0}", "55-AA-03-32-01-01-37-FE")); }

void DeviceSimulateManager::DeviceReceive(const std::string& cmd, const std::string& content) {
    constexpr int kLostEchoes = 3;
    Logger::Log("simualte recv: {0},{1}", cmd, content);
    // The code is compared first, so other commands leave the counter alone. It reads 0, 1 and 2
    // for the lost echoes; the fourth, at 3, goes through.
    if (cmd == BleConst::PlayerNo && failedTimes++ < kLostEchoes) return Logger::LogError("模拟丢失 " + cmd);
    SendToDevice(cmd, content);
}

}  // namespace skirmish

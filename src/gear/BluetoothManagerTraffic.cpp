// What goes to the gear and what comes from it. The link itself is in BluetoothManager.cpp.

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/ui/UIEvents.h"
#include "gear/BluetoothManager.h"
#include "gear/GearReports.h"
#include "gear/codec/GpsReport.h"
#include "map/gps/GPSData.h"

namespace skirmish {
namespace {

constexpr double kParamsCheckPeriod = 1.6;
constexpr std::string_view kOkFrame = "55aa01a5a6fe";
constexpr std::string_view kErrorFrame = "55aa015a5bfe";

std::string TextOf(GearFrame::View frame) { return GearFrame::ToHex(frame, "-"); }

void LogDataError(GearFrame::View frame) { Logger::LogError("data error {0} : ", TextOf(frame)); }

// CodeOf reads the byte at kCodeOffset, so this check has to come before it.
bool HasCode(GearFrame::View frame) {
    if (frame.size() > GearFrame::kCodeOffset) return true;
    LogDataError(frame);
    return false;
}

}  // namespace

std::string BluetoothManager::EncodeCmd(const std::string& cmdType, const std::string& content) {
    // Two digits make one byte: "0787" gives two bytes, while "787" is refused here.
    if (content.size() % 2 != 0) {
        Logger::LogError("wrong msg content length ,is not 2");
        return {};
    }
    const auto data = GearFrame::FromHex(content);
    // Text that is not hex leaves data empty, and a code or data that Encode refuses leaves frame
    // empty; both end in the error below.
    if (const auto frame = data ? GearFrame::Encode(cmdType, *data) : std::nullopt) return GearFrame::ToHex(*frame);
    Logger::LogError("cannot make a frame of [{}] and [{}]", cmdType, content);
    return {};
}

void BluetoothManager::SendCmd(const std::string& cmdType, const std::string& content) {
    if (!IsLinked()) return Logger::LogError("设备连接出错，服务发送命令");
    const auto frame = EncodeCmd(cmdType, content);
    if (frame.empty()) return;
    // The acknowledgement list resends through this same method, so first sends and resends are
    // both noted. A command that could not be framed is not.
    acks.NoteSent(cmdType, content);
    SendContent(frame);
}

// Silent without a link, where SendCmd logs an error. The repeated parameter query can thus go on
// while the gear is away.
void BluetoothManager::SendContent(const std::string& content) {
    if (IsLinked()) SendDataNoSpace(curConnectedObject->address, content);
}

void BluetoothManager::SendDataNoSpace(const std::string& address, const std::string& value) {
    writes.Add(address, value);
}

void BluetoothManager::AddAckResponse(const std::string& cmd, const std::string& content) {
    if (!BleConst::IsAcknowledged(cmd)) return Logger::LogError("未添加的相应命令 {0},{1}", cmd, content);
    // It could never be sent, and so would hold up every command behind it.
    if (EncodeCmd(cmd, content).empty()) return;
    // The lines tell the player what was asked for, not what was done. "01" reads as unlocking and
    // any other content as locking; below, "08" reads as unlit and any other as steadily lit.
    if (cmd == BleConst::LokcGun) PostLogLine(MsgTextType::Warning, content == "01" ? "解枪" : "锁枪");
    if (cmd == BleConst::LightMode) PostLogLine(MsgTextType::Warning, content == "08" ? "不亮" : "常亮");
    acks.Add(cmd, content);
}

void BluetoothManager::BeginParamsCheck() {
    // The receive path publishes the answer but does not stop the timer; that takes
    // CancelParamsCheck.
    paramsCheck.Repeat(0, kParamsCheckPeriod, [this] { QueryParams(); });
}

void BluetoothManager::OnDataReceive(const std::string& address, std::span<const std::uint8_t> bytes) {
    // A hit is reported to the server before its lines are written.
    const EngineLog::Hold logLater;
    const auto hex = GearFrame::ToHex(bytes);
    // The two fixed replies are matched against the whole notification before any filtering, so
    // one with further bytes around it is treated as ordinary frames.
    if (hex == kOkFrame) return Fire(BleConst::ok, Group::Bluetooth);
    if (hex == kErrorFrame) return Fire(BleConst::error, Group::Bluetooth);

    const auto frames = GearFrame::FiltRecvCmd(bytes);
    if (!GearFrame::IsValidData(frames) || !HasCode(frames)) return;
    const auto code = GearFrame::CodeOf(frames);
    Logger::Log("recv cmd: {0} ,address: {1} , data : {2} ", code, address, TextOf(frames));

    // The first code decides for the whole notification: a fix is read from the unsplit bytes,
    // anything else is split into frames.
    if (code == BleConst::GPS) return ParseGpsData(frames);
    PrepareData(frames);
}

void BluetoothManager::PrepareData(Frame frames) {
    for (const auto frame : GearFrame::SplitFrames(frames)) Guarded([&] { ParseData(frame); });
}

void BluetoothManager::ParseData(Frame frame) {
    // OnDataReceive has checked only the start of the notification; each frame after the first is
    // checked here.
    if (!HasCode(frame)) return;
    const auto code = GearFrame::CodeOf(frame);
    // Game commands that arrive outside a game scene are dropped without a log line.
    if (BleConst::isGameCmd(code) && !PlayerManager::Instance().isInGameScene) return;

    // The order matters: an acknowledged code counts as an echo and ends here, so a row for it in
    // the report table would not be reached.
    if (BleConst::IsAcknowledged(code)) {
        OnAckResponse(code);
    } else if (code == BleConst::ResetAck) {
        OnResetAck();
    } else if (!PublishGearReport(frame)) {
        // Reached for codes without a row in the table. A known code in a frame that is too short
        // is logged by PublishGearReport, which still returns true.
        Logger::Log("未设定处理的命令 {0} ,返回 : {1}", code, TextOf(frame));
    }
}

void BluetoothManager::OnAckResponse(const std::string& cmd) {
    if (cmd == BleConst::LokcGun) PostLogLine(MsgTextType::Warning, "解或锁完成");
    acks.OnEcho(cmd);
}

void BluetoothManager::OnResetAck() {
    isHareWareReset = true;
    // The gear answers a reset with a code of its own instead of an echo, so OnEcho would not
    // match it. Left in the list, the reset would be sent again.
    acks.RemoveAck(BleConst::Reset);
    Logger::Log("system reset 复位");
    PlayerManager::Instance().gear.HandleOnReset();
}

// Fails in two stages: a report that cannot be read is logged as a data error, while one whose
// longitude or latitude gives no value is dropped quietly.
void BluetoothManager::ParseGpsData(Frame frame) {
    const auto report = GpsReport::Read(frame);
    if (!report) return LogDataError(frame);
    const auto& [lon, lat, date, time] = *report;
    Logger::Log("device GPS: {0}{1},{2}{3},{4},{5}", lon.degrees + lon.minutes, lon.hemisphere,
                lat.degrees + lat.minutes, lat.hemisphere, date, time);

    const auto longitude = lon.Value();
    const auto latitude = lat.Value();
    if (!longitude || !latitude) return;
    Logger::Log("device GPS londdStr:{0},lonmmStr:{1},latddStr:{2},latmmStr:{3},lon:{4},lat:{5}", lon.degrees,
                lon.minutes, lat.degrees, lat.minutes, *longitude, *latitude);

    // Stands behind the log lines, so a fix can be followed in the log even while the match does
    // not use the gear's position.
    if (!PlayerManager::Instance().isDeviceGps) return;
    Logger::Log("device gps {0},{1}", *longitude, *latitude);
    OnGpsData({.isDevice = true,
               .longitude = *longitude,
               .latitude = *latitude,
               .longitudeValue = lon.hemisphere,
               .latitudeValue = lat.hemisphere,
               .dateValue = date,
               .timeValue = time});
}

}  // namespace skirmish

/*
 * Turns one frame from the gear into a log line and, for most codes, an event of the group
 * "Bluetooth". PublishGearReport finds the row for the frame's code, checks that the frame is long
 * enough and calls the row's handler. The handlers read bytes through Fields, which checks no
 * bounds, so a handler that starts to read a later byte needs a larger lastOffset in its row.
 */
#include "gear/GearReports.h"

#include "battle/PlayerManager.h"
#include "framework/EventManager.h"
#include "framework/Logger.h"
#include "gear/BleConst.h"

namespace skirmish {
namespace {

/// A frame's bytes as numbers, counted from its 0x55: the first data byte is d[4].
struct Fields {
    int operator[](std::size_t offset) const { return frame[offset]; }
    // Always eight digits, highest bit first: 5 gives "00000101".
    std::string Bits(std::size_t offset) const { return fmt::format("{:08b}", frame[offset]); }

    /// The decimal values of a run of bytes, with nothing between them.
    std::string Digits(std::size_t first, std::size_t last) const {
        // The last offset is included, hence the + 1. Values are not padded, so 1, 12, 3 and 11,
        // 2, 3 both give "1123"; the text cannot be split back into bytes.
        return fmt::format("{}", fmt::join(frame.subspan(first, last - first + 1), ""));
    }

    // The bytes belong to the caller, so a handler must not keep its Fields after it returns.
    GearFrame::View frame;
};

template <class... Values>
void Fire(std::string_view event, const Values&... values) {
    EventManager::Instance().Fire(event, Group::Bluetooth, values...);
}

void OnHardwareVersion(Fields d) {
    Logger::Log("hardware : {0},{1},{2}", d[4], d[5], d[6]);
    // The third byte appears in the log but not in the event.
    Fire(BleConst::HardwareVersion, d[4], d[5]);
}

void OnSoftwareVersion(Fields d) {
    Logger::Log("software : {0},{1},{2}", d[4], d[5], d[6]);
    Fire(BleConst::SoftwareVersion, fmt::format("svh:{0},svl:{1}", d[4], d[5]));
}

void OnTime(Fields d) {
    Logger::Log("time : year:{0},month:{1},day:{2},hour:{3},minute:{4},second:{5},suml:{6}", d[4], d[5], d[6], d[7],
                d[8], d[9], d[10]);
    Fire(BleConst::Time,
         fmt::format("year:{}-month:{}-day{}-hour{}-minute{}-second{}", d[4], d[5], d[6], d[7], d[8], d[9]));
}

void OnDeviceId(Fields d) {
    Logger::Log("device id:{0}", d.Digits(4, 7));
    Fire(BleConst::CmdDeviceId, d.Digits(4, 7));
}

void OnDeviceInfo(Fields d) {
    // Twelve, twelve, twelve and seven bytes, 43 in all, which is why the row asks for offset 46.
    const std::array ids = {d.Digits(4, 15), d.Digits(16, 27), d.Digits(28, 39), d.Digits(40, 46)};
    Logger::Log("device id: id0:{0},id1:{1},id2:{2},id3:{3}", ids[0], ids[1], ids[2], ids[3]);
    Fire(BleConst::CmdDeviceInfo, ids[0], ids[1], ids[2], ids[3]);
}

void OnDeviceState(Fields d) {
    Logger::Log("device state: errl:{0},ierrh:{1}", d.Bits(4), d.Bits(5));
    // Byte 5 goes before byte 4, the reverse of the log line above and of OnState.
    Fire(BleConst::CmdDeviceState, d.Bits(5), d.Bits(4));
}

void OnFire(Fields d) {
    Logger::Log("fire: {0} ", d[4]);
    Fire(BleConst::CmdOnFire, d[4]);
}

void OnShot(Fields d) {
    // Zone 0 is replaced before both the log and the event, so listeners get kVestZone and never
    // 0.
    const int location = d[4] == 0 ? BleConst::kVestZone : d[4];
    Logger::Log("Shot: loc:{0}, id:{1} ", location, d[5]);
    Fire(BleConst::CmdOnShot, location, d[5]);
}

void OnBullet(Fields d) {
    Logger::Log("Bullet: loc:{0}, num:{1} ", d[4], d[5]);
    Fire(BleConst::CmdOnBullet, d[4], d[5]);
}

void OnReload(Fields) {
    Logger::Log("reload: ");
    Fire(BleConst::CmdOnReload, 1);
}

// Logs without an event; the event with the connection bits comes from OnBattery.
void OnConnect(Fields d) { Logger::Log("connect: {0}", d.Bits(4)); }

void OnBattery(Fields d) {
    // Counted before the events fire, so their listeners find the new reading.
    PlayerManager::Instance().battery.CountBattery(d[6]);
    // Bytes 8 and 9 form one number, low byte first: hex 32 and 01 give 50 + 256 = 306.
    Logger::Log("battery all: {0},{1},{2},{3},blood: {4},bullet:{5},id:{6}", d[4], d[5], d[6], d.Bits(7),
                d[8] + 256 * d[9], d[10], d[11]);
    Fire(BleConst::CmdOnBattery, d[4], d[5], d[6]);
    Fire(BleConst::CmdOnConnect, d.Bits(7));
}

void OnState(Fields d) {
    Logger::Log("State: errl:{0}, errh:{1} ,errlStr:{2},errhStr:{3} ", d[4], d[5], d.Bits(4), d.Bits(5));
    Fire(BleConst::CmdOnState, d.Bits(4), d.Bits(5));
}

void OnGameParams(Fields d) {
    Logger::Log("GameParams : {0},{1},{2},{3}", d[4], d[5], d[6], d[7]);
    Fire(BleConst::GameParams, d[4], d[5], d[6], d[7]);
}

struct Report {
    std::string_view code;
    std::size_t lastOffset;  ///< of the bytes it reads; in some replies that one is the checksum
    void (*publish)(Fields);
};

// The first row with a matching code wins, so a second row for the same code would not be reached.
// Reload asks for offset 3 because its handler reads no data.
constexpr Report kReports[] = {
    {BleConst::HardwareVersion, 6, OnHardwareVersion},
    {BleConst::SoftwareVersion, 6, OnSoftwareVersion},
    {BleConst::Time, 10, OnTime},
    {BleConst::DeviceId, 7, OnDeviceId},
    {BleConst::DeviceInfo, 46, OnDeviceInfo},
    {BleConst::DeviceState, 6, OnDeviceState},
    {BleConst::Fire, 4, OnFire},
    {BleConst::Shot, 5, OnShot},
    {BleConst::Bullet, 5, OnBullet},
    {BleConst::Reload, 3, OnReload},
    {BleConst::Connect, 4, OnConnect},
    {BleConst::Connect2, 4, OnConnect},
    {BleConst::Battery, 11, OnBattery},
    {BleConst::State, 5, OnState},
    {BleConst::GameParams, 7, OnGameParams},
};

}  // namespace

// The frame must be long enough to hold its code; ParseData checks that first. The result tells
// whether the code is known, not whether an event was fired.
bool PublishGearReport(GearFrame::View frame) {
    const auto* report = std::ranges::find(kReports, GearFrame::CodeOf(frame), &Report::code);
    if (report == std::end(kReports)) return false;
    // Offsets count from 0, so a last offset of 11 takes at least 12 bytes.
    if (frame.size() > report->lastOffset) {
        report->publish({frame});
    } else {
        Logger::LogError("data error {0} : ", GearFrame::ToHex(frame, "-"));
    }
    return true;
}

}  // namespace skirmish

#pragma once

#include <algorithm>
#include <array>
#include <string_view>

/// The vocabulary of the gear protocol. See docs/wire-formats.md.
namespace skirmish::BleConst {

/// The gear's service, and its one characteristic, which is both subscribed and written to.
inline constexpr auto serviceUUID = "0000ffe0-0000-1000-8000-00805f9b34fb";
inline constexpr auto recvUUID = "0000ffe1-0000-1000-8000-00805f9b34fb";

/// Identifiers are compared in their full form, in either case.
inline bool IsSameUUID(std::string_view text, std::string_view uuid) {
    const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(text, uuid, {}, lower, lower);
}
inline bool IsServiceUUID(std::string_view text) { return IsSameUUID(text, serviceUUID); }
inline bool IsRecvUUID(std::string_view text) { return IsSameUUID(text, recvUUID); }

// The zones of a hit.
inline constexpr int kHelmetZone = 1;
inline constexpr int kVestZone = 2;

// Codes from the gear. Those with a payload are also event names of the group "Bluetooth".
inline constexpr auto HardwareVersion = "01";  // int high, int low
inline constexpr auto SoftwareVersion = "03";  // text
inline constexpr auto Time = "06";             // text
inline constexpr auto DeviceId = "09";
inline constexpr auto DeviceInfo = "0b";
inline constexpr auto DeviceState = "0c";
inline constexpr auto ResetAck = "17";
inline constexpr auto Connect2 = "2a";
inline constexpr auto GPS = "30";
inline constexpr auto Fire = "31";
inline constexpr auto Shot = "32";
inline constexpr auto Bullet = "33";
inline constexpr auto Reload = "34";
inline constexpr auto Connect = "36";
inline constexpr auto Battery = "37";
inline constexpr auto State = "3f";
inline constexpr auto GameParams = "48";  // int mode, int bullets, int clip time, int player number

// Codes to the gear.
inline constexpr auto GameMode = "0a";
inline constexpr auto Reset = "1f";
inline constexpr auto ClipBulletNum = "20";
inline constexpr auto PlayerNo = "21";
inline constexpr auto ShootDuration = "22";
inline constexpr auto MaxShootBulletNum = "23";
inline constexpr auto BeHitBulletNum = "24";
inline constexpr auto BeHitBlood = "25";
inline constexpr auto CurrentBlood = "26";
inline constexpr auto EquipInfo = "27";
inline constexpr auto UnitBlood = "28";
inline constexpr auto ClipTime = "29";
inline constexpr auto LokcGun = "2b";
inline constexpr auto FillBullet = "2c";
inline constexpr auto GameTime = "2d";
inline constexpr auto GameStart = "2e";
inline constexpr auto GameEnd = "2f";
inline constexpr auto LightMode = "60";

/// The codes that the gear confirms by echoing them.
inline constexpr std::array<std::string_view, 14> cmdWhiteList = {
    GameMode, ClipBulletNum, PlayerNo, CurrentBlood, ClipTime, BeHitBlood, EquipInfo,
    GameTime, GameStart,     LokcGun,  FillBullet,   Reset,    LightMode,  GameEnd};

/// The reports that count only in the game scene.
inline constexpr std::array<std::string_view, 4> gameCmds = {Reload, Bullet, Shot, Fire};

inline bool IsAcknowledged(std::string_view code) { return std::ranges::count(cmdWhiteList, code) > 0; }
inline bool isGameCmd(std::string_view code) { return std::ranges::count(gameCmds, code) > 0; }

// Whole query frames. Those with a payload are also the event names of their answers.
inline constexpr auto CmdHardware = "55aa010102fe";
inline constexpr auto CmdSoftware = "55aa010304fe";
inline constexpr auto CmdTime = "55aa010607fe";
inline constexpr auto CmdDeviceId = "55aa02090bfe";     // text; the gear expects this length byte
inline constexpr auto CmdDeviceInfo = "55aa010b0cfe";   // four texts
inline constexpr auto CmdDeviceState = "55aa010c0dfe";  // text high bits, text low bits
inline constexpr auto CmdDeviceConnect = "55aa012a2bfe";
inline constexpr auto CmdReset = "55aa011f20fe";
inline constexpr auto CmdParams = "55aa014849fe";

// Further events of the group "Bluetooth".
inline constexpr auto CmdOnFire = "CmdOnFire";        // int
inline constexpr auto CmdOnShot = "CmdOnShot";        // int zone, int shooter's player number
inline constexpr auto CmdOnBullet = "CmdOnBullet";    // int location, int count
inline constexpr auto CmdOnReload = "CmdOnReload";    // int 1
inline constexpr auto CmdOnState = "CmdOnState";      // text low bits, text high bits
inline constexpr auto CmdOnBattery = "CmdOnBattery";  // three ints, in percent
inline constexpr auto CmdOnConnect = "CmdOnConnect";  // text: the modules' link bits
inline constexpr auto ok = "cmd_ok";
inline constexpr auto error = "cmd_error";

}  // namespace skirmish::BleConst

/*
 * Turns match data into hex text and passes it with a command code to the Bluetooth link. The
 * public setters read the current room or the local avatar afresh on each call, so they send what
 * holds at that moment. The helpers above them do the encoding, the logging and the choice between
 * acknowledged and plain delivery. A setter that refuses shows an error tip and sends nothing.
 */
#include "battle/gear/GearCommands.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/worn/PlayerArmor.h"
#include "battle/worn/PlayerClip.h"
#include "battle/worn/PlayerHelmet.h"
#include "framework/Logger.h"
#include "framework/ui/UINoticeTip.h"
#include "gear/BluetoothManager.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {

namespace {

enum class Delivery { Acknowledged, Plain };

const PlayerComponent* Local() { return PlayerManager::Instance().localPlayerComponent.Get(); }
const RoomInfo* Room() { return PlayerManager::Instance().curRoomInfo.get(); }
// Null when either the avatar or its clip is missing, so callers need only this one test.
const PlayerClip* Clip() { return Local() ? Local()->playerClip.Get() : nullptr; }

// Clamping first keeps the text at exactly two digits: 10 gives 0a, 300 gives ff and -5 gives 00.
std::string Hex(int value) { return fmt::format("{:02x}", GearCommands::ToByte(value)); }

void Send(const char* code, const std::string& data, Delivery delivery = Delivery::Acknowledged) {
    auto& link = BluetoothManager::Instance();
    // The acknowledged path is the default; plain delivery has to be asked for.
    delivery == Delivery::Plain ? link.SendCmd(code, data) : link.AddAckResponse(code, data);
}

/// `logLine` is given the number and the data.
void SendNumber(const char* code, const char* logLine, int number, const std::string& prefix = {}) {
    Logger::Log(logLine, number, prefix + Hex(number));
    Send(code, prefix + Hex(number));
}

void SendFixed(const char* code, const char* logLine, const char* data) {
    Logger::Log(logLine);
    Send(code, data);
}

void Refuse(const std::string& text) { UINoticeTip::Instance().ShowOneButtonTip2("错误", text); }

void SendEquipment(Delivery delivery) {
    const auto* helmet = Local() ? Local()->playerHelmet.Get() : nullptr;
    const auto* armor = Local() ? Local()->playerArmor.Get() : nullptr;
    // The command carries helmet and armour together, so one without the other cannot be sent.
    if (!helmet || !armor) {
        Logger::LogError("SetEquipInfo： 相关信息为空");
        return Refuse("设置装备信息出错");
    }
    // The order is fixed, one byte each. A helmet of level 2 with endurance 100 and armour of
    // level 1 with endurance 50 give 02640132.
    const auto data = Hex(helmet->level) + Hex(helmet->endurance) + Hex(armor->level) + Hex(armor->endurance);
    Logger::Log("27设置装备信息,helmet : {0},{1},armor: {2},{3}", helmet->level, helmet->endurance, armor->level,
                armor->endurance);
    Logger::Log("27设置装备信息" + data);
    Send(BleConst::EquipInfo, data, delivery);
}

void SendBlood(const char* logLine, Delivery delivery) {
    if (!Local()) return Refuse("设置用户血量出错");
    // Two bytes hold at most 65535; the clamp also keeps negative blood from turning into a large
    // number.
    const int blood = std::clamp(Local()->blood, 0, 0xffff);
    // The low byte goes first: 300 is 012c in hex and is sent as 2c01.
    const auto data = Hex(blood & 0xff) + Hex(blood >> 8);
    Logger::Log(logLine, blood, data);
    Send(BleConst::CurrentBlood, data, delivery);
}

}  // namespace

// GearControl compares the gear's answers with this same conversion. If the two sides rounded or
// clamped differently, its check would resend for values that are already right.
int GearCommands::ToByte(int value) { return std::clamp(value, 0, 0xff); }

// nearbyint takes halves to the even neighbour.
int GearCommands::ClipTimeByte(float seconds) {
    // 2.5 gives 2 and 3.5 gives 4. The clamp comes before the cast, so the result stays within 0
    // to 255.
    return static_cast<int>(std::nearbyint(std::clamp(seconds, 0.0F, 255.0F)));
}

void GearCommands::SetGameMode() {
    // Without a room this does nothing, and unlike the other setters it shows no tip.
    if (Room()) SendNumber(BleConst::GameMode, "0a设置游戏模式 {0},{1} ", Room()->gameMode);
}

void GearCommands::SetGameTime() {
    if (!Room()) return Refuse("设置游戏时间出错");
    SendNumber(BleConst::GameTime, "2d设置游戏时间 {0},{1} ", Room()->durationSecond);
}

void GearCommands::SetPlayerNo() {
    // Clamping would give this gun another player's number.
    if (!Local() || ToByte(Local()->playerNo) != Local()->playerNo) return Refuse("设置用户编号出错");
    // Only 0 to 255 gets this far, so the number reaches the gear unchanged.
    SendNumber(BleConst::PlayerNo, "21设置用户编号 {0},{1} ", Local()->playerNo);
}

void GearCommands::SetClipBulletNum() {
    if (!Clip()) return Refuse("设置弹夹出错");
    // The count follows a fixed 09: thirty bullets go out as 091e.
    SendNumber(BleConst::ClipBulletNum, "20设置弹夹子弹数量 {0},{1} ", Clip()->bulletNum, "09");
}

void GearCommands::SetClipTime() {
    if (!Clip()) return Refuse("设置弹夹填充时间出错");
    SendNumber(BleConst::ClipTime, "29设置弹夹填充时间 {0}, {1}", ClipTimeByte(Clip()->time));
}

void GearCommands::SetFillBulletNum() {
    if (!Clip()) return Refuse("填充子弹弹夹出错");
    // The same count as in SetClipBulletNum, but under another code and without the prefix.
    SendNumber(BleConst::FillBullet, "2c 填充子弹数量 {0},{1} ", Clip()->bulletNum);
}

void GearCommands::SetGameStart() { SendFixed(BleConst::GameStart, "2e 设置游戏开始", ""); }
void GearCommands::SetGameEnd() { SendFixed(BleConst::GameEnd, "设置游戏结束", ""); }
// Locking and unlocking share one code and differ only in the data; the two light commands work
// the same way.
void GearCommands::LockGun() { SendFixed(BleConst::LokcGun, "2b 锁枪", "00"); }
void GearCommands::UnLockGun() { SendFixed(BleConst::LokcGun, "2b 解枪", "01"); }
void GearCommands::LightOn() { SendFixed(BleConst::LightMode, "60 常亮", "01"); }
void GearCommands::LightOff() { SendFixed(BleConst::LightMode, "60 不亮", "08"); }
// 1e is 30 in hex, sent twice.
void GearCommands::SetBeHitBlood() { SendFixed(BleConst::BeHitBlood, "25设置被击中后的减血量: 30,1e1e", "1e1e"); }

void GearCommands::SetEquipInfo() { SendEquipment(Delivery::Acknowledged); }
// Same data and checks as SetEquipInfo; only the delivery differs. SetCurrentBlood2 pairs with
// SetCurrentBlood likewise.
void GearCommands::SetEquipInfo2() { SendEquipment(Delivery::Plain); }
void GearCommands::SetCurrentBlood() { SendBlood("26设置当前血量 {0},{1}", Delivery::Acknowledged); }
void GearCommands::SetCurrentBlood2() { SendBlood("26 无反馈设置当前血量 {0},{1}", Delivery::Plain); }

// These three take nothing from the match: 200, 10 and 3 go out as c8, 0a and 03.
void GearCommands::SetShootDuration() { Send(BleConst::ShootDuration, Hex(200), Delivery::Plain); }
void GearCommands::SetMaxShootBulletNum() { Send(BleConst::MaxShootBulletNum, Hex(10), Delivery::Plain); }
void GearCommands::SetBeHitBulletNum() { Send(BleConst::BeHitBulletNum, Hex(3), Delivery::Plain); }

}  // namespace skirmish

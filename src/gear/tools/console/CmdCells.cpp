/*
 * Each cell ties one kind of gear message to a line of text. The base class keeps the outgoing
 * frame in cmd, apart from the text on display, and sends it to the device given by SetData. Most
 * derived cells run the base setup first, then subscribe to their event, and format what arrives
 * through ShowValue.
 */
#include "gear/tools/console/CmdCells.h"

#include "framework/Logger.h"
#include "gear/BluetoothManager.h"
#include "map/gps/GPSData.h"
#include "platform/core/Text.h"

namespace skirmish {

void CmdStatusBase::OnCreate() {
    inputValue = Find<InputField>("Value");
    inputValue.OnChange(this, [this](const std::string& text) { cmd = Trim(text); });
    // A cell may have either button, both or neither; both send the same cmd.
    for (const char* name : {"GetValue", "SetValue"}) {
        if (const Button button{Object().TryFind(name)}) button.OnClick(this, &CmdStatusBase::Send);
    }
}

void CmdStatusBase::ShowValue(const std::string& text) {
    // If setting the text runs the change handler, that handler puts the displayed text into cmd.
    // The frame is therefore set aside first and put back afterwards.
    auto kept = std::move(cmd);
    inputValue.SetText(text);
    cmd = std::move(kept);
}

void CmdStatusBase::Send() const {
    if (data) BluetoothManager::Instance().SendDataNoSpace(data->address, cmd);
}

void CmdHardware::OnCreate() {
    CmdStatusBase::OnCreate();
    cmd = BleConst::CmdHardware;
    Subscribe(BleConst::HardwareVersion, Group::Bluetooth, &CmdHardware::OnReply);
}

void CmdHardware::OnReply(int high, int low) {
    Logger::Log("{}hvh:{},hvl:{}", Object().Name(), high, low);
    ShowValue(fmt::format("hvh: {} hvl: {}", high, low));
}

void CmdDeviceState::OnCreate() {
    CmdStatusBase::OnCreate();
    cmd = BleConst::CmdDeviceState;
    Subscribe(BleConst::CmdDeviceState, Group::Bluetooth, &CmdDeviceState::OnReply);
}

void CmdDeviceState::OnReply(const std::string&, const std::string& lowBits) {
    // The reply needs at least five characters, since at() throws on a shorter one. For "11010"
    // the values read 1, 1, 0, 1 and 0 in the order of the labels.
    ShowValue(fmt::format("头盔：{}背心：{}锁枪器：{}\ngps:{}集控器电量:{}", lowBits.at(0), lowBits.at(1),
                          lowBits.at(2), lowBits.at(3), lowBits.at(4)));
}

void CmdOnShot::OnCreate() {
    CmdStatusBase::OnCreate();
    Subscribe(BleConst::CmdOnShot, Group::Bluetooth, &CmdOnShot::OnReport);
}

void CmdOnShot::OnReport(int location, int shooter) {
    ShowValue(fmt::format("{}{} id: {}", location == BleConst::kVestZone ? "马甲" : "头盔", location, shooter));
}

void CmdOnBullet::OnCreate() {
    CmdStatusBase::OnCreate();
    Subscribe(BleConst::CmdOnBullet, Group::Bluetooth, &CmdOnBullet::OnReport);
}

void CmdOnBullet::OnReport(int location, int count) { ShowValue(fmt::format("弹夹:{}子弹:{}", location, count)); }

void CmdOnState::OnCreate() {
    CmdStatusBase::OnCreate();
    Subscribe(BleConst::CmdOnState, Group::Bluetooth, &CmdOnState::OnReport);
}

void CmdOnState::OnReport(const std::string& lowBits, const std::string& highBits) {
    ShowValue(lowBits + "-" + highBits);
}

// The base setup is left out because it binds the field that this cell lacks, so ShowValue has
// nothing to write to here.
void CmdOnGPS::OnCreate() { BluetoothManager::Instance().OnGpsData.Add(this, &CmdOnGPS::OnFix); }

void CmdOnGPS::OnFix(const GPSData& fix) {
    Find<Label>("Lon").SetText(fmt::format("{:.6f}", fix.longitude));
    Find<Label>("LongValue").SetText(fix.longitudeValue);
    Find<Label>("Lat").SetText(fmt::format("{:.6f}", fix.latitude));
    Find<Label>("LatValue").SetText(fix.latitudeValue);
    Find<Label>("Date").SetText(fix.dateValue);
    Find<Label>("Time").SetText(fix.timeValue);
}

}  // namespace skirmish

/*
 * A page that gathers received text in one label and reports the use of its controls to the log.
 * Controls are bound once in OnCreate, whereas the event subscriptions last from OnShow to OnHide.
 * Show sets the device, and the status line then follows the connection events.
 */
#include "gear/tools/console/DeviceInfoPanel.h"

#include "framework/Logger.h"

namespace skirmish {

// The generic handler takes whatever value the control reports, so toggles and text fields share
// it. It keeps only the pointer to prefix, which must outlive the control; string literals do.
template <class Input>
void DeviceInfoPanel::LogChanges(std::string_view path, const char* prefix) {
    Find<Input>(path).OnChange(this, [prefix](const auto& value) { Logger::Log("{} {}", prefix, value); });
}

void DeviceInfoPanel::OnCreate() {
    recvContent = Find<Label>("Middle/RecvContent");
    Find<Button>("Top/Clear").OnClick(this, [this] {
        recvContent.SetText("");
        Logger::Log("clear screen ");
    });
    Find<Button>("Top/Reconnect").OnClick(this, [] { Logger::Log("on reconnect"); });
    Find<Button>("Bottom/Send").OnClick(this, &DeviceInfoPanel::OnSend);

    LogChanges<Toggle>("Top2/Recv", "isrecv16");
    LogChanges<Toggle>("Top2/Send", "issend16");
    LogChanges<InputField>("Top2/AutoSend", "send interval");
    LogChanges<Toggle>("Bottom/Auto", "on auto send");
    LogChanges<InputField>("Bottom/SendContent", "on send content");
}

void DeviceInfoPanel::OnShow() {
    recvContent.SetText("");
    Subscribe(DeviceInfoEvents::status, Group::DeviceInfo, &DeviceInfoPanel::OnStatus);
    Subscribe("DataRecv", Group::Bluetooth, &DeviceInfoPanel::OnDataRecv);
}

void DeviceInfoPanel::Show(bool isShow, std::shared_ptr<BluetoothObject> device) {
    SetActive(isShow);
    // A null device replaces the one held before, so that OnSend refuses instead of using an old
    // one.
    curObject = std::move(device);
    if (!curObject) return Logger::LogError("device is null");
    OnStatus(curObject->isConnected, curObject->address);
}

void DeviceInfoPanel::OnStatus(bool isConnected, const std::string&) {
    Find<Label>("Top/Status").SetText(isConnected ? "已连接" : "断开连接");
    Logger::Log(" status : {}", isConnected);
}

// Text piles up without separators until Clear is pressed or the page is shown again.
void DeviceInfoPanel::OnDataRecv(const std::string& text) { recvContent.SetText(recvContent.Text() + text); }

void DeviceInfoPanel::OnSend() {
    if (!curObject) return Logger::LogError("data is null");
    Logger::Log("on send: " + Find<InputField>("Bottom/SendContent").Text());
}

}  // namespace skirmish

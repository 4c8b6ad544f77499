/*
 * Shows one found device as a row and turns clicks on it into connecting or disconnecting. SetData
 * gives the row its device and first state; after that, status events matched by address update
 * the buttons. The two row classes share all this and differ only in TryConnect.
 */
#include "gear/panels/DeviceCell.h"

#include "framework/Logger.h"
#include "framework/ui/UINoticeTip.h"
#include "gear/BluetoothManager.h"
#include "gear/panels/DevicePanelEvents.h"

namespace skirmish {
namespace {

void ConnectAlone(const std::string& address) {
    BluetoothManager::Instance().DisconnectOthers();
    BluetoothManager::Instance().Connect(address);
}

}  // namespace

void DeviceCell::OnCreate() {
    btn = Find<Button>("Connect");
    btn.OnClick(this, &DeviceCell::OnClick);
    statusBtn = Find<Button>("Status");
    statusBtn.OnClick(this, [] {
        Logger::Log("send status");
        Fire(DevicePanelEvents::ShowDeviceInfo, DevicePanelEvents::group);
    });
    ShowLink(false);
}

// Paired with OnHide, which unsubscribes, so a hidden row misses status changes until SetData
// reads the state again.
void DeviceCell::OnShow() { Subscribe(DeviceInfoEvents::status, Group::DeviceInfo, &DeviceCell::OnStatus); }

void DeviceCell::SetData(std::shared_ptr<BluetoothObject> device) {
    data = std::move(device);
    SetActive(true);
    Find<Label>("Name").SetText(data->name);
    Find<Label>("Address").SetText(data->address);
    ShowLink(data->isConnected);
}

void DeviceCell::OnStatus(bool isConnected, const std::string& targetAddress) {
    // A status event names one device, and the rows of other devices must ignore it.
    if (data && data->address == targetAddress) ShowLink(isConnected);
}

void DeviceCell::ShowLink(bool isConnected) const {
    btn.SetText(isConnected ? "断开" : "连接");
    statusBtn.SetActive(isConnected);
}

void DeviceCell::OnClick() {
    if (!data) return;
    Logger::Log("Click Connect Btn {} -- {}", data->address, data->name);
    if (!data->isConnected) return TryConnect(data->address);
    Logger::Log("device is connect,to disconnect : " + data->address);
    BluetoothManager::Instance().Disconnect(data->address);
}

void DeviceCell::TryConnect(const std::string& address) {
    const auto& link = BluetoothManager::Instance();
    // With a current device that is not linked, or that has this same address, neither branch runs
    // and the click starts nothing.
    if (!link.curConnectedObject) {
        Logger::Log("try connect address: " + address);
        ConnectAlone(address);
    } else if (link.IsLinked() && link.curConnectedObject->address != address) {
        UINoticeTip::Instance().ShowOneButtonTip("提示", "请先断开已连接设备,再操作");
    }
}

void DeviceCell2::TryConnect(const std::string& address) {
    Logger::Log("click cell address: " + address);
    ConnectAlone(address);
}

}  // namespace skirmish

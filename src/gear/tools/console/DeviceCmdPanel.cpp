/*
 * Two pages share one panel, and the cells on both are created once, in OnCreate. Show hands the
 * chosen device to all of them through their common base, so a change of device needs no new
 * cells. Connection events are followed only between OnShow and OnHide.
 */
#include "gear/tools/console/DeviceCmdPanel.h"

#include "framework/Logger.h"
#include "gear/tools/console/CmdCells.h"

namespace skirmish {

// The cell type decides which frames and events the line handles; the child called name must
// already be in the page's template.
template <class Cell>
void DeviceCmdPanel::AddCell(const SceneObject& page, std::string_view name) {
    statusCells.push_back(&page.Find(name).AddComponent<Cell>());
}

void DeviceCmdPanel::OnCreate() {
    Find<Button>("CmdMenuPanel/Back").OnClick(this, [this] { SetActive(false); });
    Find<Button>("CmdMenuPanel/RuntimeStatus").OnClick(this, [this] { ShowStatusPage(true); });
    Find<Button>("CmdMenuPanel/SetStatus").OnClick(this, [this] { ShowStatusPage(false); });
    // It has no action: the dialog that follows a lost link does the reconnecting.
    Find("CmdMenuPanel/Reconnect").SetEnabled(false);

    cmdSetPanel = Find("CmdSetPanel");
    AddCell<CmdHardware>(cmdSetPanel, "Hardware");
    AddCell<CmdDataSend>(cmdSetPanel, "DataSend");
    AddCell<CmdDeviceState>(cmdSetPanel, "DeviceState");

    cmdStatusPanel = Find("CmdStatusPanel");
    AddCell<CmdOnGPS>(cmdStatusPanel, "GPS");
    AddCell<CmdOnShot>(cmdStatusPanel, "Shot");
    AddCell<CmdOnBullet>(cmdStatusPanel, "Bullet");
    AddCell<CmdOnState>(cmdStatusPanel, "State");
    ShowStatusPage(true);
}

void DeviceCmdPanel::OnShow() { Subscribe(DeviceInfoEvents::status, Group::DeviceInfo, &DeviceCmdPanel::OnStatus); }

void DeviceCmdPanel::Show(bool isShow, const std::shared_ptr<BluetoothObject>& device) {
    SetActive(isShow);
    if (!device) return Logger::LogError("device is null");
    // Events report only later changes, so the present state is written here by hand.
    OnStatus(device->isConnected, device->address);
    // Opening the panel for a device starts on the status page, whichever page was left open
    // before.
    ShowStatusPage(isShow);
    for (auto* cell : statusCells) cell->SetData(device);
}

// Exactly one of the two pages is active after this call.
void DeviceCmdPanel::ShowStatusPage(bool isShow) const {
    cmdStatusPanel.SetActive(isShow);
    cmdSetPanel.SetActive(!isShow);
}

void DeviceCmdPanel::OnStatus(bool isConnected, const std::string& address) {
    Find<Label>("CmdMenuPanel/Status").SetText(address + (isConnected ? " 已连接" : " 断开连接"));
    Logger::Log("udpate ui address {0},{1} : ", address, isConnected);
}

}  // namespace skirmish

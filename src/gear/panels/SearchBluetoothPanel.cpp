/*
 * Lists the devices a scan reports and lets the player start a new scan, go back or switch the
 * gear's status block. The rows mirror the manager's devices: they are rebuilt from the connected
 * ones on show and before a scan, and OnDeviceAdd extends them. The manager's reports are followed
 * only while the panel is shown.
 */
#include "gear/panels/SearchBluetoothPanel.h"

#include "framework/Logger.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIManager.h"
#include "gear/BluetoothManager.h"
#include "gear/panels/DeviceCell.h"
#include "gear/panels/DevicePanelEvents.h"
#include "gear/panels/GameDevicePanel.h"
#include "gear/panels/ScanCodePanel.h"

namespace skirmish {

void SearchBluetoothPanel::OnCreate() {
    deviceInfoPanel = Find("GameDevicePanel");
    deviceInfoPanel.SetActive(false);
    deviceInfoPanel.AddComponent<GameDevicePanel>();
    rows = RowList(Find("ScrollList/Viewport/Content"), "UI/Prefabs/Lobby/DeviceCell.prefab");

    Find<Button>("CloseBtn").OnClick(this, &SearchBluetoothPanel::OnBack);
    Find<Button>("SearchBtn").OnClick(this, &SearchBluetoothPanel::OnSearch);
    // Does nothing unless the host passed a handler: DevicePanel opens its console here,
    // ChangeDevicePanel passes none.
    Find<Button>("TestBtn").OnClick(this, onTest);
    // Pairing by QR code is not offered to players.
    const auto scanCodeBtn = Find<Button>("ScanCodeBtn");
    scanCodeBtn.OnClick(this, &SearchBluetoothPanel::OnScanClick);
    scanCodeBtn.SetActive(false);
}

void SearchBluetoothPanel::OnShow() {
    ResetPanel();
    BluetoothManager::Instance().OnDeviceAdd.Add(this, &SearchBluetoothPanel::OnDeviceAdd);
    Subscribe(DevicePanelEvents::ShowDeviceInfo, DevicePanelEvents::group, &SearchBluetoothPanel::OnShowDeviceInfo);
    Subscribe(DevicePanelEvents::ToggleDeviceInfo, DevicePanelEvents::group, &SearchBluetoothPanel::OnToggleDeviceInfo);
}

void SearchBluetoothPanel::OnHide() {
    BluetoothManager::Instance().OnDeviceAdd.Remove(this);
    UnsubscribeAll();
}

void SearchBluetoothPanel::ResetPanel() {
    rows.Clear();
    for (const auto& [address, device] : BluetoothManager::Instance().devices) {
        // A device found earlier but not connected gets no row until the manager reports it again.
        if (device->isConnected) OnDeviceAdd(device);
    }
}

void SearchBluetoothPanel::OnDeviceAdd(const std::shared_ptr<BluetoothObject>& device) {
    Logger::Log("AddDeviceCell " + device->address);
    rows.Add<DeviceCell>(device);
}

void SearchBluetoothPanel::OnSearch() {
    UIManager::Instance().ShowLoading(6, "");
    Fire(DevicePanelEvents::ToggleDeviceInfo, DevicePanelEvents::group, false);

    auto& link = BluetoothManager::Instance();
    // With a device connected no scan starts and the list stays as it is; the loading cover and
    // the hiding of the status block come in either case.
    if (link.hasConnect()) return;
    // Must precede ResetPanel, which fills the list from the manager's devices.
    link.RemoveAll();
    ResetPanel();
    link.Scan();
}

void SearchBluetoothPanel::OnBack() {
    BluetoothManager::Instance().RemoveAll();
    rows.Clear();
    Fire(UIEvents::OnShowLobbyPanel, Group::UI, true);
}

void SearchBluetoothPanel::OnScanClick() {
    // The search comes first because ScanCodePanel looks up the scanned address among the devices
    // the manager knows.
    OnSearch();
    const auto screen = Utils::LoadAsset("UI/Prefabs/Game/ScanCodePanel.prefab", devicePanelTrans);
    screen.SetName("ScanCodePanel");
    screen.AddComponent<ScanCodePanel>();
}

void SearchBluetoothPanel::OnShowDeviceInfo() {
    Logger::Log("OnShowDeviceInfo");
    deviceInfoPanel.SetActive(!deviceInfoPanel.IsShown());
}

void SearchBluetoothPanel::OnToggleDeviceInfo(bool isShow) {
    Logger::Log("OnToggleDeviceInfo");
    deviceInfoPanel.SetActive(isShow);
}

}  // namespace skirmish

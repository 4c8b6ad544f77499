/*
 * Joins the lobby's device search to the gear console, which starts hidden and opens when the
 * search panel's test button calls ShowCmdPanel.
 */
#include "gear/panels/DevicePanel.h"

#include "gear/BluetoothManager.h"
#include "gear/panels/SearchBluetoothPanel.h"
#include "gear/tools/console/DeviceCmdPanel.h"

namespace skirmish {

void DevicePanel::OnCreate() {
    Find("SearchBluetoothPanel").AddComponent<SearchBluetoothPanel>(Object(), Bind(this, &DevicePanel::ShowCmdPanel));
    deviceCmdPanel = &Find("DeviceCmdPanel").AddComponent<DeviceCmdPanel>();
    deviceCmdPanel->SetActive(false);
}

void DevicePanel::ShowCmdPanel() { deviceCmdPanel->Show(true, BluetoothManager::Instance().curConnectedObject); }

}  // namespace skirmish

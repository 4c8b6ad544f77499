/*
 * Hosts the device search during a match. The yes button closes the panel and calls
 * HandleHardwareGameData3 only while a device is connected; otherwise it shows a tip and the panel
 * stays open.
 */
#include "gear/panels/ChangeDevicePanel.h"

#include "battle/PlayerManager.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UINoticeTip.h"
#include "gear/BluetoothManager.h"
#include "gear/panels/SearchBluetoothPanel.h"

namespace skirmish {

void ChangeDevicePanel::OnCreate() {
    Find<Button>("SearchBluetoothPanel/yesBtn").OnClick(this, &ChangeDevicePanel::OnYes);
    Find<Button>("SearchBluetoothPanel/noBtn").OnClick(this, &ChangeDevicePanel::Close);
    Find("SearchBluetoothPanel").AddComponent<SearchBluetoothPanel>(Object());
    // Subscribed at creation rather than on show, since this event is what shows the panel.
    Subscribe(UIEvents::OnChangeDevicePanel, Group::UI, &ChangeDevicePanel::OnToggle);
}

void ChangeDevicePanel::OnYes() {
    if (!BluetoothManager::Instance().hasConnect()) {
        return UINoticeTip::Instance().ShowOneButtonTip("注意", "请先连接蓝牙设备");
    }
    Close();
    PlayerManager::Instance().gear.HandleHardwareGameData3();
}

void ChangeDevicePanel::Close() {
    SetActive(false);
    Fire(UIEvents::OnGamePopPanel, Group::UI, false);
}

}  // namespace skirmish

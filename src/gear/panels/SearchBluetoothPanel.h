#pragma once

#include "framework/BehaviorBase.h"
#include "framework/ui/RowList.h"
#include "gear/BluetoothObject.h"

namespace skirmish {

/// The list of gear that the scan finds, in the lobby's device screen and in the match's change-device panel.
class SearchBluetoothPanel : public BehaviorBase {
public:
    /// The QR pairing screen covers `host`. `onTest` answers the test button.
    explicit SearchBluetoothPanel(
        SceneObject host, std::function<void()> onTest = [] {})
        : devicePanelTrans(std::move(host)), onTest(std::move(onTest)) {}

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void OnSearch();
    void OnBack();
    void OnScanClick();
    void OnShowDeviceInfo();
    void OnToggleDeviceInfo(bool isShow);

    /// Starts the list afresh with the connected devices.
    void ResetPanel();
    void OnDeviceAdd(const std::shared_ptr<BluetoothObject>& device);

    SceneObject devicePanelTrans;
    std::function<void()> onTest;
    SceneObject deviceInfoPanel;
    RowList rows;
};

}  // namespace skirmish

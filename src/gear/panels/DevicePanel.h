#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class DeviceCmdPanel;

/// The lobby's device screen. Template: Lobby/DevicePanel. Its way back fires "OnShowLobbyPanel".
class DevicePanel : public BehaviorBase {
public:
    /// Opens the gear console on the current device.
    void ShowCmdPanel();

private:
    void OnCreate() override;

    DeviceCmdPanel* deviceCmdPanel = nullptr;
};

}  // namespace skirmish

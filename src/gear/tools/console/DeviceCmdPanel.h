#pragma once

#include <vector>

#include "framework/BehaviorBase.h"
#include "gear/BluetoothObject.h"

namespace skirmish {

class CmdStatusBase;

/// The technician's console: a status page with the gear's live reports, and a set page that sends it frames.
class DeviceCmdPanel : public BehaviorBase {
public:
    /// Without a device the cells keep the one they had.
    void Show(bool isShow, const std::shared_ptr<BluetoothObject>& device);

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { UnsubscribeAll(); }

    template <class Cell>
    void AddCell(const SceneObject& page, std::string_view name);
    void ShowStatusPage(bool isShow) const;
    void OnStatus(bool isConnected, const std::string& address);

    SceneObject cmdSetPanel;
    SceneObject cmdStatusPanel;
    std::vector<CmdStatusBase*> statusCells;
};

}  // namespace skirmish

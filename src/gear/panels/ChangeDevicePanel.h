#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// Changes the gear in the middle of a match. Template: Gear/ChangeDevicePanel. "OnChangeDevicePanel" shows it.
class ChangeDevicePanel : public BehaviorBase {
private:
    void OnCreate() override;

    void OnToggle(bool isShow) { SetActive(isShow); }
    void OnYes();
    void Close();
};

}  // namespace skirmish

#pragma once

#include <array>

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The gear's status block: which modules are linked, and their batteries. Template: Gear/GameDevicePanel.
class GameDevicePanel : public BehaviorBase {
private:
    void OnCreate() override;
    void OnShow() override { ToggleMenuByGame(); }

    void OnBattery(int first, int second, int third);
    void OnConnect(const std::string& bits);
    void ToggleMenuByGame();

    std::array<SceneObject, 4> icons;
    std::array<Label, 3> batteries;
    SceneObject gpsRow;
};

}  // namespace skirmish

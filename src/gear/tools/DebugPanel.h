#pragma once

#include "framework/BehaviorBase.h"
#include "gear/BleConst.h"

namespace skirmish {

class PlayerComponent;

/// The developer's buttons for playing a match without gear, other players or a venue. Template: Gear/DebugPanel.
class DebugPanel : public BehaviorBase {
private:
    void OnCreate() override;

    void AddButton(std::string_view name, std::function<void()> action);
    /// The button does nothing without a local avatar.
    void AddAvatarButton(std::string_view name, std::function<void(PlayerComponent&)> action);
    void AddShotButtons();
    void AddMoveButtons();
    void AddSpawnButtons();
    void AddServerButtons();
    void AddGearButtons();

    /// The zone of simulated hits.
    int shotPos = BleConst::kVestZone;
};

}  // namespace skirmish

#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The developer's buttons for playing a match without gear, other players or a venue. Template: Gear/DebugPanel.
class DebugPanel : public BehaviorBase {
private:
    void OnCreate() override;

    void AddButton(std::string_view name, std::function<void()> action);
    void AddShotButtons();
    void AddAvatarButtons();
    void AddServerButtons();
    void AddGearButtons();

    /// The zone of simulated hits: 2 the vest, 1 the helmet.
    int shotPos = 2;
};

}  // namespace skirmish

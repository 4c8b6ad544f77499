#pragma once

#include "framework/ui/PanelCanvas.h"

namespace skirmish {

/// Where an account without a role chooses its nickname and portrait.
class RolePanel : public BehaviorBase {
public:
    static constexpr auto kTemplate = "UI/Prefabs/Role/RolePanel.prefab";

private:
    static constexpr int kNoHead = -1;

    void OnCreate() override;
    void Select(const SceneObject& head);
    Task<> OnNameClick();

    InputField nameInput;
    int roleIndex = kNoHead;
    SceneObject curSelectRole;
    bool creating = false;
};

using RoleCanvas = PanelCanvas<RolePanel>;

}  // namespace skirmish

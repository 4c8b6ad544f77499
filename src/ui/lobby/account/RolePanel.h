#pragma once

#include "framework/ui/PanelCanvas.h"

namespace skirmish {

class RoleSelectBtn;

/// Where an account without a role chooses its nickname and portrait.
class RolePanel : public BehaviorBase {
public:
    static constexpr auto kTemplate = "UI/Prefabs/Role/RolePanel.prefab";

private:
    static constexpr int kNoHead = -1;

    friend class RoleSelectBtn;

    void OnCreate() override;
    void Select(RoleSelectBtn& head);
    Task<> OnNameClick();

    InputField nameInput;
    int roleIndex = kNoHead;
    SceneObject curSelectRole;
    bool creating = false;
};

/// One portrait to choose, with its selection mark. Its object's name ends in "_" and the portrait's number.
class RoleSelectBtn : public BehaviorBase {
public:
    explicit RoleSelectBtn(RolePanel& panel) : panel(panel) {}

    void Select();
    void UnSelect();

private:
    void OnCreate() override;

    RolePanel& panel;  // an ancestor, so it outlives this button
    SceneObject frame;
};

using RoleCanvas = PanelCanvas<RolePanel>;

}  // namespace skirmish

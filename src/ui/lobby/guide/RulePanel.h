#pragma once

#include "framework/ui/PanelCanvas.h"
#include "ui/lobby/guide/TabbedPanel.h"

namespace skirmish {

/// The rules screen: the game types, and the rules that they share. Both are texts of its template.
class RulePanel : public TabbedPanel {
public:
    static constexpr auto kTemplate = "UI/Prefabs/Rule/RulePanel.prefab";

    RulePanel()
        : TabbedPanel(
              "RulePanel", "RuleMenuPanel",
              {{"OnShowList", "RuleList", {"RuleListPanel"}}, {"OnShowAdd", "RuleAdd", {"RuleInfoListPanel"}}}) {}
};

using RuleCanvas = PanelCanvas<RulePanel>;

}  // namespace skirmish

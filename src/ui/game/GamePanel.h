#pragma once

#include "framework/BehaviorBase.h"
#include "framework/GameTypes.h"
#include "platform/core/Json.h"

namespace skirmish {

class GamePlayerResult;
class GroupResult;
class PersonResult;
class RoundResult;

/// The root of the heads-up display. It attaches each panel to the child of the same name, owns the display's own
/// buttons and hands results to the result sheets.
///
/// The panels listen to the bus and show themselves; which of them are showing at first is in the template.
class GamePanel : public BehaviorBase {
public:
    void ToggleTeammateStatePanel() const { teammateStatePanel.SetActive(!teammateStatePanel.IsShown()); }
    void CloseTeammateStatePanel() const { teammateStatePanel.SetActive(false); }

    PersonResult* personResult = nullptr;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { UnsubscribeAll(); }

    void AddPanels();
    void BindControls();
    void ToggleMenuByGame() const;

    void OnCenterCamera() const;
    void OnDebugClick() const { Find("DebugPanel").SetActive(true); }
    void OnMenuClick() { OnGamePopPanel(true); }
    void OnGamePopPanel(bool show) { Find("GamePopPanel").SetActive(show); }
    void OnGpsToggle(bool on) const;
    void OnResult(RESULT_TYPE type, const Json& result);
    void ShowPlayerResults(const Json& result) const;

    SceneObject teammateStatePanel;
    GamePlayerResult* gamePlayerResult = nullptr;
    GroupResult* groupResult = nullptr;
    RoundResult* roundResult = nullptr;
};

}  // namespace skirmish

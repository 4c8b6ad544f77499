#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class GamePanel;

/// The button that opens the team list for a short look.
class GameGroupPanel : public BehaviorBase {
public:
    explicit GameGroupPanel(GamePanel& parentPanel) : parentPanel(parentPanel) {}

private:
    void OnCreate() override { Find<Button>("GroupBtn").OnClick(this, &GameGroupPanel::OnShowGroup); }
    void OnShowGroup();
    void DelayCloseTeammatePanel() const;

    GamePanel& parentPanel;
};

}  // namespace skirmish

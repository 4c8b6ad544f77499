/*
 * Toggles the teammate list from a button and asks for it to close five seconds later.
 */
#include "ui/game/team/GameGroupPanel.h"

#include "ui/game/GamePanel.h"

namespace skirmish {

void GameGroupPanel::OnShowGroup() {
    constexpr double kLookSeconds = 5;
    parentPanel.ToggleTeammateStatePanel();
    // Closes instead of toggling, because a second toggle would reopen a list already closed.
    After(kLookSeconds, [this] { DelayCloseTeammatePanel(); });
}

void GameGroupPanel::DelayCloseTeammatePanel() const { parentPanel.CloseTeammateStatePanel(); }

}  // namespace skirmish

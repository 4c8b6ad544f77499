/*
 * Pages through the panel's children one at a time, and closes after the last.
 */
#include "ui/lobby/guide/ManualPanel.h"

#include "framework/Logger.h"

namespace skirmish {

void ManualPanel::OnCreate() {
    pages = Object().Children();
    for (const auto& page : pages) {
        page.Find<Button>("NextBtn").OnClick(this, &ManualPanel::NextPage);
        page.Find<Button>("CancelBtn").OnClick(this, &ManualPanel::Cancel);
    }
}

void ManualPanel::NextPage() {
    if (curIndex + 1 == pages.size()) return Cancel();
    Logger::Log("show index {}", curIndex);
    TurnTo(curIndex + 1);
}

void ManualPanel::Cancel() {
    SetActive(false);
    TurnTo(0);
}

// Hides the old page before showing the new one, so TurnTo(0) from page 0 leaves it visible. The
// index must be below pages.size().
void ManualPanel::TurnTo(std::size_t index) {
    pages[std::exchange(curIndex, index)].SetActive(false);
    pages[curIndex].SetActive(true);
}

}  // namespace skirmish

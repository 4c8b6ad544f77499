/*
 * Switches a screen's panels by events: a menu button fires its view's event, and ShowView answers
 * it.
 */
#include "ui/lobby/guide/TabbedPanel.h"

#include <algorithm>

#include "framework/scenes/GameSceneManager.h"

namespace skirmish {

void TabbedPanel::OnCreate() {
    const SceneObject menu = Find(menuName);
    menu.Find<Button>("Back").OnClick(
        this, [] { GameSceneManager::Instance().LoadScene(SceneNames::lobby, SceneType::Lobby); });
    for (const View& view : views) {
        if (!view.button.empty()) menu.Find<Button>(view.button).OnClick(this, [&] { Fire(view.event, group); });
    }
    // Needs at least one view, as front() on an empty vector is undefined.
    ShowView(views.front());
}

void TabbedPanel::OnShow() {
    for (const View& view : views) EventManager::Instance().Subscribe(view.event, group, this, [&] { ShowView(view); });
}

void TabbedPanel::ShowView(const View& wanted) const {
    for (const View& view : views) {
        // A panel shared by several views is set more than once, each time to the same state,
        // because only the wanted view decides.
        for (const auto& name : view.panels) Find(name).SetActive(std::ranges::count(wanted.panels, name) > 0);
    }
}

}  // namespace skirmish

/*
 * Runs a timed bar for an action on a game item or a map item and tells that item when it
 * completes. A start event stores the target and shows the panel, fixed steps advance the bar, and
 * Finish hides it and calls the target. A stop event forgets the target and hides the panel, so no
 * completion is reported.
 */
#include "ui/game/timers/StateProgressPanel.h"

#include "battle/items/GameItemBase.h"
#include "battle/items/MapItemBase.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

void StateProgressPanel::OnCreate() {
    progressBar = Find<Bar>("ProgressBg/ProgressBar");
    Subscribe(UIEvents::OnStateProgress, Group::UI, &StateProgressPanel::OnStateProgress);
    Subscribe(UIEvents::OnMapStateProgress, Group::UI, &StateProgressPanel::OnMapStateProgress);
    // Steps run only while the panel shows, so hiding it is what stops the bar.
    EveryFixedStep([this](float dt) { Step(dt); });
}

void StateProgressPanel::OnStateProgress(GameItemBase* target, float seconds, bool start, const std::string& text) {
    item = start ? target : nullptr;
    Switch(target, seconds, start, text);
}

void StateProgressPanel::OnMapStateProgress(MapItemBase* target, float seconds, bool start, const std::string& text) {
    mapItem = start ? target : nullptr;
    Switch(target, seconds, start, text);
}

void StateProgressPanel::Switch(Owner* target, float seconds, bool start, const std::string& text) {
    subject = target ? std::optional<Weak<Owner>>(target) : std::nullopt;
    duration = seconds;
    elapsed = 0;
    progressBar.SetFill(0);
    Find<Label>("Tip").SetText(text);
    SetActive(start);
}

void StateProgressPanel::Step(float dt) {
    // Without a subject the bar runs on time alone. A subject that was set but no longer exists
    // closes the panel with no completion.
    if (subject && !*subject) return SetActive(false);

    constexpr double kRounding = 1e-4;  // so that the sum of the steps does not miss the end by one
    elapsed += dt;
    // A duration of 2 ends once the sum reaches about 1.9999. A duration of 0 finishes on the
    // first step, before the division below, and the negated comparison ends a NaN duration as
    // well.
    if (!(elapsed < duration - kRounding)) return Finish();

    progressBar.SetFill(static_cast<float>(elapsed / duration));
    if (item) item->CheckRange();
    if (mapItem) mapItem->CheckRange();
}

void StateProgressPanel::Finish() {
    progressBar.SetFill(1);
    SetActive(false);
    // Hiding and clearing come before the call, so a new bar that the item starts for itself
    // inside UseProgressDone stays visible and keeps its target.
    if (const auto done = std::exchange(item, nullptr)) done->UseProgressDone();
    if (const auto done = std::exchange(mapItem, nullptr)) done->UseProgressDone();
}

}  // namespace skirmish

/*
 * Maps the signals of a Qt Quick control to the listener's handler lists. Press, release, cancel,
 * disabling and hiding all meet in isDown, which pairs each onDown with one onUp, while focus
 * changes drive the selection handlers.
 */
#include "framework/ui/EventTriggerListener.h"

#include "framework/Utils.h"

namespace skirmish {

void EventTriggerListener::OnCreate() {
    const bool isButton = Object().Item()->inherits("QQuickAbstractButton");
    // A button reports its own pointer signals; any other item gets a PointerArea loaded for it.
    area = Control(isButton ? Object() : Utils::LoadAsset("UI/Controls/PointerArea.prefab", Object()));
    area.Set("hoverEnabled", true);
    area.On("pressed()", this, &EventTriggerListener::OnPointerDown);
    area.On("released()", this, &EventTriggerListener::OnPointerClick);
    area.On("canceled()", this, &EventTriggerListener::OnPointerUp);
    // This signal also comes on enabling, when isDown is false and nothing happens.
    area.On("enabledChanged()", this, &EventTriggerListener::OnPointerUp);
    area.On("hoveredChanged()", this, [this] { (area.Get("hovered").toBool() ? onEnter : onExit)(Object()); });
    connect(area.Item(), &QQuickItem::activeFocusChanged, this, &EventTriggerListener::OnSelectionChanged);
}

void EventTriggerListener::OnPointerDown() {
    if (std::exchange(isDown, true)) return;
    // Taking the focus closes the keyboard, so it is taken only when somebody cares.
    if (!onSelect.IsEmpty() || !onUpdateSelect.IsEmpty()) area.Item()->forceActiveFocus();
    onDown(Object());
}

void EventTriggerListener::OnPointerUp() {
    if (std::exchange(isDown, false)) onUp(Object());
}

void EventTriggerListener::OnPointerClick() {
    if (!isDown) return;
    OnPointerUp();
    // An onUp handler may have destroyed the object, hence the check before onClick.
    if (IsAlive()) onClick(Object());
}

void EventTriggerListener::OnSelectionChanged() {
    selectionUpdate.Stop();
    if (!area || !area.Item()->hasActiveFocus()) return;
    // The list is checked only on a focus change, so if it is empty now, no timer runs until the
    // next one.
    if (!onUpdateSelect.IsEmpty()) selectionUpdate.Every(Phase::Frame, [this](float) { onUpdateSelect(Object()); });
    onSelect(Object());
}

}  // namespace skirmish

#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Multicast.h"

namespace skirmish {

/// Turns the pointer and selection events of one object into handlers. The object is a Button, or any plain item
/// other than a Row or Column.
///
///     EventTriggerListener::Get(Object()).onDown.Add(this, &C4Button::OnDown);  // void OnDown(const SceneObject&)
///
/// Every onDown is followed by one onUp: a cancelled touch, or hiding or disabling the object, counts as a release.
class EventTriggerListener : public BehaviorBase {
public:
    using VoidDelegate = Multicast<const SceneObject&>;

    static EventTriggerListener& Get(const SceneObject& go) { return go.GetOrAddComponent<EventTriggerListener>(); }

    VoidDelegate onClick;
    VoidDelegate onDown;
    VoidDelegate onEnter;
    VoidDelegate onExit;
    VoidDelegate onUp;
    VoidDelegate onSelect;
    VoidDelegate onUpdateSelect;

private:
    void OnCreate() override;
    void OnHide() override { OnPointerUp(); }

    void OnPointerDown();
    void OnPointerUp();
    void OnPointerClick();
    void OnSelectionChanged();

    Control area;
    Timer selectionUpdate{this};
    bool isDown = false;
};

}  // namespace skirmish

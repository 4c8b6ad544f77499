#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// Turns the pointer and selection events of one object into handlers. The object is a Button, or any plain item
/// other than a Row or Column.
///
///     EventTriggerListener::Get(Object()).onDown.Add(this, &C4Button::OnDown);
///
/// Every onDown is followed by one onUp: a cancelled touch, or hiding or disabling the object, counts as a release.
class EventTriggerListener : public BehaviorBase {
public:
    /// Handlers, called in the order in which they were added.
    class VoidDelegate {
    public:
        /// The handler is a member function or a lambda that takes the object or nothing. It stops with `receiver`.
        template <class Receiver, class Handler>
        void Add(Receiver* receiver, Handler handler) {
            auto call = [bound = Bind(receiver, std::move(handler))](const SceneObject& go) {
                if constexpr (std::is_invocable_v<Handler> || std::is_invocable_v<Handler, Receiver*>) {
                    bound();
                } else {
                    bound(go);
                }
            };
            handlers.emplace_back(receiver, std::move(call));
        }

        /// Removes the handlers of that receiver.
        void Remove(const Owner* receiver);
        bool IsEmpty() const { return handlers.empty(); }
        void operator()(const SceneObject& go) const;

    private:
        std::vector<std::pair<const Owner*, std::function<void(const SceneObject&)>>> handlers;
    };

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

#pragma once

#include "framework/EventManager.h"
#include "platform/controls/Controls.h"
#include "platform/core/Task.h"
#include "platform/core/Timer.h"
#include "platform/scene/Component.h"

namespace skirmish {

/// The base of the game's components.
class BehaviorBase : public Component {
protected:
    /// Hears the event until this component is destroyed or unsubscribes.
    template <class Self, class Result, class... Parameters>
    void Subscribe(std::string_view event, std::string_view group, Result (Self::*handler)(Parameters...)) {
        EventManager::Instance().Subscribe(event, group, static_cast<Self*>(this), handler);
    }

    template <class Self, class Result, class... Parameters>
    void Unsubscribe(std::string_view event, std::string_view group, Result (Self::*handler)(Parameters...)) {
        EventManager::Instance().Unsubscribe(event, group, static_cast<Self*>(this), handler);
    }

    /// For OnHide of a component that subscribes in OnShow.
    void UnsubscribeAll() { EventManager::Instance().UnsubscribeAll(this); }

    template <class... Values>
    static void Fire(std::string_view event, std::string_view group, const Values&... values) {
        EventManager::Instance().Fire(event, group, values...);
    }
};

}  // namespace skirmish

/*
 * Carries a component from Create through OnShow and OnHide, as its host's visibility changes, to
 * Retire. The `shown` and `retired` flags keep a callback from running twice for the same change.
 */
#include "platform/scene/Component.h"

#include "platform/core/Clock.h"

namespace skirmish {
namespace {
int componentCount = 0;
}

Component::Component() { ++componentCount; }
Component::~Component() { --componentCount; }
int Component::Count() { return componentCount; }

void Component::Remove() {
    Retire();
    // The pointer is null if the component was destroyed before the frame ended, and deleting null
    // does nothing.
    Clock::Instance().AtEndOfFrame([self = QPointer<Component>(this)] { delete self.data(); });
}

void Component::Create(const SceneObject& host) {
    object = host;
    setParent(host.Item());
    try {
        OnCreate();
    } catch (...) {
        // Makes the Retire inside Remove return at once, so a component whose OnCreate failed gets
        // no OnDestroy.
        retired = true;
        Expire();
        Remove();
        throw;
    }
    connect(host.Item(), &QQuickItem::visibleChanged, this, [this] { FollowVisibility(); });
    FollowVisibility();
}

void Component::FollowVisibility() {
    const bool visible = !retired && object.IsShown();
    if (std::exchange(shown, visible) == visible) return;
    if (visible) Clock::Instance().Wake();
    Guarded([&] { visible ? OnShow() : OnHide(); });
}

void Component::Retire() {
    if (std::exchange(retired, true)) return;
    // With `retired` set this counts as hidden, so a shown component gets OnHide before OnDestroy.
    FollowVisibility();
    Guarded([this] { OnDestroy(); });
    Expire();
}

}  // namespace skirmish

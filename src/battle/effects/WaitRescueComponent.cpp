/*
 * A one-shot timer runs against the rescue event; either one removes the component, but only the
 * timer reports a failed rescue.
 */
#include "battle/effects/WaitRescueComponent.h"

#include "net/NetEvents.h"

namespace skirmish {

void WaitRescueComponent::OnCreate() { Subscribe(NetEvents::OnRescue, Group::UI, &WaitRescueComponent::OnRescue); }

void WaitRescueComponent::TimeCount(int seconds, const std::string& fireId) {
    // A negative time counts as zero.
    wait.Once(std::max(seconds, 0), [this, fireId] {
        Remove();
        Player().RescueFailed(fireId);
    });
}

void WaitRescueComponent::OnRescue(int value) {
    if (value == 1) Remove();
}

}  // namespace skirmish

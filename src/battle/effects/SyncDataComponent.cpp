/*
 * Polls the blood five times a second and reports it when it differs from the previous poll.
 */
#include "battle/effects/SyncDataComponent.h"

namespace skirmish {

void SyncDataComponent::OnCreate() {
    check.Repeat(0, 0.2, [this] { CheckBlood(); });
}

void SyncDataComponent::CheckBlood() {
    if (std::exchange(lastValueBlood, Player().blood) != Player().blood) ReportBlood();
}

}  // namespace skirmish

/*
 * Keeps at most one volume in TriggerWorld, under the id it was given.
 */
#include "platform/physics/TriggerVolume.h"

#include "platform/physics/TriggerWorld.h"

namespace skirmish {

void TriggerVolume::Start(const Settings& settings, Handler handler) {
    Stop();
    auto& instance = TriggerWorld::Instance();
    world = &instance;
    id = instance.AddVolume(host, settings, std::move(handler));
}

void TriggerVolume::Stop() {
    // Cleared as it is read, so a second Stop does nothing.
    if (const auto started = std::exchange(world, nullptr)) started->RemoveVolume(id);
}

}  // namespace skirmish

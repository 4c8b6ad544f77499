/*
 * Feeds invented positions to the avatar's gpsTransform from two independent timers, one toggled
 * and one that ends by itself. Both step from the avatar's current position, and only the toggled
 * walk leaves markers.
 */
#include "battle/avatar/MoveSimulator.h"

#include <QRandomGenerator>

#include "framework/Logger.h"
#include "framework/Utils.h"
#include "map/gps/GPSTransform.h"
#include "platform/scene/Stage.h"

namespace skirmish {

void MoveSimulator::Toggle(float shortest, float longest) {
    // A call during a walk only stops it and ignores the two lengths.
    if (walk.IsRunning()) return walk.Stop();
    walk.Repeat(2, 1, [=, this] {
        const auto share = static_cast<float>(QRandomGenerator::global()->generateDouble());
        // The share lies from 0 up to but not including 1: between 1 and 3, a share of 0.5 steps 2
        // along x.
        const Vec2 goal = Player().GetPosition() + Vec2{std::lerp(shortest, longest, share), 0};
        DropMarker(goal);
        MoveTo(goal);
    });
}

void MoveSimulator::Creep() {
    Logger::Log("begin SimulateLocalMove");
    creep.Repeat(1, 1, [this, stepsLeft = 10]() mutable {
        // The count lives in the lambda and starts at 10, so the tenth call stops the timer and
        // still makes its move.
        if (--stepsLeft == 0) creep.Stop();
        MoveTo(Player().GetPosition() + Vec2{0.2F, 0});
    });
}

void MoveSimulator::OnDestroy() {
    // The markers are loaded into the world, not under the avatar, so they have to be destroyed
    // here.
    for (const auto& marker : markers) marker.Destroy();
}

void MoveSimulator::DropMarker(Vec2 position) {
    markers.push_back(Utils::LoadAsset("Player/Marker.prefab", Stage::Instance().World()));
    markers.back().SetPosition(position);
}

void MoveSimulator::MoveTo(Vec2 position) const {
    if (!Player().gpsTransform) return Logger::Log("gps is null");
    Player().gpsTransform->OnMove(position);
}

}  // namespace skirmish

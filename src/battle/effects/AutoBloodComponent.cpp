/*
 * A repeating timer adds 2 blood on each step that passes the checks, and reports the new value at
 * once. The subclasses choose the period, and one of them holds steps back through IsDue.
 */
#include "battle/effects/AutoBloodComponent.h"

#include "battle/PlayerManager.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {

namespace {
constexpr int kGain = 2;
constexpr double kCeiling = 0.75;
constexpr int kStillSteps = 5;
/// Metres in one step that still count as standing: GPS fixes wander.
constexpr float kStillDistance = 5;
}  // namespace

void BloodRegeneration::OnCreate() {
    step.Repeat(2, period, [this] { moveCheck(); });
}

void BloodRegeneration::moveCheck() {
    auto& player = Player();
    if (!IsInMatch() || player.isDown() || !IsDue()) return;
    const int bloodTotal = PlayerManager::Instance().curRoomInfo->gameConfig_blood;
    // With a room total of 100 the limit is 75: 74 still gains and ends at 76, 75 gains nothing.
    if (bloodTotal <= 0 || player.blood >= kCeiling * bloodTotal) return;
    player.AddBlood(kGain);
    ReportBlood();
}

bool AutoBloodComponent::IsDue() {
    const Vec2 position = Player().GetPosition();
    // One move of more than five metres starts the count again from zero. Past five the count
    // keeps growing, so every further still step is due.
    stillSteps = Distance(std::exchange(lastPos, position), position) <= kStillDistance ? stillSteps + 1 : 0;
    return stillSteps >= kStillSteps;
}

}  // namespace skirmish

/*
 * Counts the fixed steps a player spends outside the circle and takes 5 signal at every 250th.
 */
#include "battle/effects/PlayerSignalComponent.h"

namespace skirmish {

namespace {
constexpr int kStepsPerDrain = 250;  // five seconds
constexpr int kDamage = 5;
}  // namespace

void PlayerSignalComponent::OnCreate() {
    EveryFixedStep([this](float) { Step(); });
}

void PlayerSignalComponent::SetInGameCircle(bool inside) {
    isInGameCircle = inside;
    // Leaving starts a full count, so steps from an earlier stay outside are not carried over.
    if (!inside) stepsOutside = 0;
}

void PlayerSignalComponent::Step() {
    // The increment comes last, so steps spent down pause the count without clearing it.
    if (isInGameCircle || Player().isDown() || ++stepsOutside < kStepsPerDrain) return;
    stepsOutside = 0;
    Player().TakeSignalDamage(kDamage);
}

}  // namespace skirmish

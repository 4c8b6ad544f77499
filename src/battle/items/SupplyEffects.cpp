/*
 * Runs Step on a one-second timer until it returns false, counting calls in sharesGiven.
 * Share(2.5, 10) gives 2; Share(2.5, 1.5) gives 1.
 */
#include "battle/items/SupplyEffects.h"

#include <algorithm>

namespace skirmish {

void SupplyEffect::OnCreate() {
    everySecond.Repeat(0, 1, [this] {
        if (!Step()) Remove();
        ++sharesGiven;
    });
}

int SupplyEffect::Share(float perSecond, float left) {
    return static_cast<int>(std::clamp(std::min(perSecond, left), -1e6F, 1e6F));
}

}  // namespace skirmish

#pragma once

#include "venue/gear/FakeBluez.h"

namespace skirmish {

/// Replaces the fake central with the real one, on a private bus where there is no Bluetooth at all.
void UseRealCentral();

/// The same with the gear in range, until the engine ends.
venue::FakeBluez& UseRealCentral(venue::StandInGear& gear);

}  // namespace skirmish

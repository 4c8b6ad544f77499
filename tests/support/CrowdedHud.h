#pragma once

#include "support/Harness.h"

namespace skirmish {

/// Starts a match and brings up every panel of the heads-up display that its type can show, with full lists and long
/// names: the worst case for the layout.
venue::Match& ShowCrowdedHud(Harness& app, GAME_TYPE type);

}  // namespace skirmish

#pragma once

#include "battle/items/MapItemBase.h"

namespace skirmish {

/// The signal gun. Its effect is the server's alone, so it is a plain item on the map and in the bag.
using SignalGunGameItemInfo = GameItemBaseInfo;
using SignalGunMapItem = MapItemBase;

}  // namespace skirmish

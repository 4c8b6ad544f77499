#pragma once

#include "battle/items/WornGear.h"

namespace skirmish {

/// A helmet on the map. Worn, it is a PlayerHelmet.
using HelmetGameItemInfo = ProtectionGameItemInfo;
using HelmetMapItem = WornMapItem;

}  // namespace skirmish

#pragma once

#include "battle/items/WornGear.h"

namespace skirmish {

/// An armour vest on the map. Worn, it is a PlayerArmor.
using ArmorGameItemInfo = ProtectionGameItemInfo;
using ArmorMapItem = WornMapItem;

}  // namespace skirmish

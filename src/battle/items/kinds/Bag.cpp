/*
 * Reads a bag's level and capacity, both of which the record must contain.
 */
#include "battle/items/kinds/Bag.h"

#include "framework/Utils.h"

namespace skirmish {

void BagGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    level = Utils::ToInt(record.at("level"));
    capacity = Utils::ToInt(record.at("capacity"));
}

}  // namespace skirmish

/*
 * Reads the strength and duration of a healing item on top of the common keys.
 */
#include "battle/items/Supplies.h"

#include "framework/Utils.h"

namespace skirmish {

void HealingGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    duration = Utils::GetJsonFloat(record, "duration");
    value = Utils::GetJsonFloat(record, "value");
}

}  // namespace skirmish

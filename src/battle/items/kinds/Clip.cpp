/*
 * Reads a clip's record, whose five keys must all be present.
 */
#include "battle/items/kinds/Clip.h"

#include "framework/Utils.h"

namespace skirmish {

void ClipGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    id = Utils::ToText(record.at("id"));
    // Serves as the clip's grade too, since Grade returns it.
    itemType = Utils::ToInt(record.at("itemType"));
    time = Utils::ToFloat(record.at("time"));
    capacity = Utils::ToInt(record.at("capacity"));
    bulletNum = Utils::ToInt(record.at("bulletNum"));
}

}  // namespace skirmish

/*
 * Copies the bag's level, capacity and name before firing the event, so listeners that read this
 * object see finished values.
 */
#include "battle/worn/PlayerBag.h"

#include "framework/Utils.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

void PlayerBag::SetData(const Json& record) {
    PlayerItemBase::SetData(record);
    level = Utils::ToInt(record.at("level"));
    capacity = Utils::ToInt(record.at("capacity"));
    name = Utils::GetJsonString(record, "name");
    Fire(UIEvents::OnPlayerBag, Group::UI, this);
}

}  // namespace skirmish

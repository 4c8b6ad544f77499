/*
 * Sets up a map item on creation: the icon that Show toggles, then one overridable hook per range.
 * SetInfo supplies the record that the detectors read.
 */
#include "battle/items/MapItemBase.h"

#include "battle/items/ItemDetect.h"

namespace skirmish {

void MapItemBase::OnCreate() {
    icon = Find("icon");
    SetViewDetect();
    SetOpDetect();
    SetTriggerDetect();
}

void MapItemBase::SetInfo(std::shared_ptr<GameItemBaseInfo> record) {
    info = std::move(record);
    id = info->id;
}

void MapItemBase::SetViewDetect() { AddDetect<ItemViewDetect>(this); }
void MapItemBase::SetOpDetect() { AddDetect<ItemOpDetect>(this); }

}  // namespace skirmish

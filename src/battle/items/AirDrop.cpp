/*
 * The done flag is set before hiding, and it keeps any later Show(true) from bringing the icon
 * back.
 */
#include "battle/items/AirDrop.h"

#include "battle/items/ItemDetect.h"

namespace skirmish {

void AirDropMapItem::SetViewDetect() { AddDetect<MarkerViewDetect>(this); }

void AirDropMapItem::Finish() {
    isDone = true;
    Show(false);
}

}  // namespace skirmish

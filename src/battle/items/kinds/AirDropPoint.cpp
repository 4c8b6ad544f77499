#include "battle/items/kinds/AirDropPoint.h"

#include "framework/Logger.h"

namespace skirmish {

void AirDropPointMapItem::Show(bool isShow) {
    AirDropMapItem::Show(isShow);
    const bool wasShown = std::exchange(isShown, isShow && !isDone);
    // Not on every step that the player stays in view.
    if (isShown != wasShown) Logger::Log("{} show {} done {}", Object().Name(), isShow, isDone);
}

}  // namespace skirmish

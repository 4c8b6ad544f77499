#include "battle/items/GameItemBase.h"

namespace skirmish {

void GameItemBase::UseProgressDone() {
    if (info->state == ITEM_STATE::PICKED) Used();
}

Json GameItemBase::PlaceRequest(const std::string& id, Vec2 position) {
    const auto hundredths = [](double metres) { return std::nearbyint(metres * 100) / 100; };
    const Json place = {{"x", hundredths(position.x)}, {"y", hundredths(position.y)}, {"z", 0}};
    return {{"id", id}, {"params", {{"position", place}}}};
}

}  // namespace skirmish

/*
 * Turns a full progress bar into a use only while the record's state is still PICKED, and builds
 * place request bodies.
 */
#include "battle/items/GameItemBase.h"

#include "net/PositionJson.h"

namespace skirmish {

void GameItemBase::UseProgressDone() {
    if (info->state == ITEM_STATE::PICKED) Used();
}

Json GameItemBase::PlaceRequest(const std::string& id, Vec2 position) {
    return {{"id", id}, {"params", {{"position", PositionJson(position)}}}};
}

}  // namespace skirmish

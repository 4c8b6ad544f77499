/*
 * Fills an item's record from server JSON and creates the matching bag item, which shares
 * ownership of that record. The reading is split into protected steps so that a derived kind can
 * combine them differently.
 */
#include "battle/items/GameItemBaseInfo.h"

#include "battle/items/GameItemBase.h"
#include "framework/Utils.h"

namespace skirmish {

void GameItemBaseInfo::SetData(const Json& record) {
    ReadIdentity(record);
    ReadState(record);
    weight = Utils::GetJsonFloat(record, "weight");
}

std::unique_ptr<GameItemBase> GameItemBaseInfo::CreateGameItem() {
    // shared_from_this needs a record that a shared_ptr already owns; on any other it throws
    // std::bad_weak_ptr.
    return std::make_unique<GameItemBase>(shared_from_this());
}

void GameItemBaseInfo::ReadIdentity(const Json& record) {
    id = Utils::GetJsonString(record, "id");
    name = Utils::GetJsonString(record, "name");
    type = static_cast<ITEM_TYPE>(Utils::GetJsonInt(record, "type"));
    // A record without a position key throws here, after id, name and type have been overwritten.
    position = ReadPosition(record.at("position"));
}

void GameItemBaseInfo::ReadState(const Json& record) {
    state = static_cast<ITEM_STATE>(Utils::GetJsonInt(record, "state"));
    consume = Utils::GetJsonBool(record, "consume");
}

Vec2 GameItemBaseInfo::ReadPosition(const Json& position) {
    if (!position.is_object() && !position.is_null()) throw std::invalid_argument("a position must be an object");
    return {Utils::GetJsonFloat(position, "x"), Utils::GetJsonFloat(position, "y")};
}

}  // namespace skirmish

#pragma once

#include "battle/items/GameItemBaseInfo.h"
#include "platform/scene/SceneObject.h"

namespace skirmish {

class MapItemBase;

/// What a record becomes on the map, which decides where the map registers it.
enum class MapWay { None, Item, AirDropPoint, Aircraft, Point };

struct BuiltMapObject {
    MapWay way = MapWay::None;
    MapItemBase* item = nullptr;  ///< null for a point
};

/// Builds the item or point of a server record under the map's root, places it and hands it its record.
/// An unknown kind is logged and builds nothing. A record that cannot be read throws and leaves nothing behind.
BuiltMapObject BuildMapObject(const Json& record, const SceneObject& mapRoot);

/// An empty record of a kind that the bag can hold; null for any other kind.
std::shared_ptr<GameItemBaseInfo> CreateBagItemInfo(ITEM_TYPE type);

}  // namespace skirmish

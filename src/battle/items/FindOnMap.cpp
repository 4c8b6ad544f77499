/*
 * Gives the current map's root, or an empty object when there is no map.
 */
#include "battle/items/FindOnMap.h"

#include "map/GameMap.h"
#include "map/GameMapManager.h"

namespace skirmish {

SceneObject CurrentMapRoot() {
    const auto& map = GameMapManager::Instance().curMap;
    return map ? map->mapRoot : SceneObject();
}

}  // namespace skirmish

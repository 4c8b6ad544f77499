#pragma once

#include "map/GameMapManager.h"

namespace skirmish {

/// The items or points of one class on the map, oldest first. It walks the whole map: not for every frame.
template <class T>
std::vector<T*> FindOnMap(const SceneObject& mapRoot = GameMapManager::Instance().MapRoot()) {
    std::vector<T*> found;
    for (const auto& object : mapRoot.Children()) {
        if (auto* match = object.GetComponent<T>()) found.push_back(match);
    }
    return found;
}

}  // namespace skirmish

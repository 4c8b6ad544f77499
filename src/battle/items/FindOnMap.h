#pragma once

#include "platform/scene/SceneObject.h"

namespace skirmish {

/// The root of the current map; empty when none is loaded.
SceneObject CurrentMapRoot();

/// The items or points of one class on the map, oldest first. It walks the whole map: not for every frame.
template <class T>
std::vector<T*> FindOnMap(const SceneObject& mapRoot = CurrentMapRoot()) {
    std::vector<T*> found;
    for (const auto& object : mapRoot.Children()) {
        if (auto* match = object.GetComponent<T>()) found.push_back(match);
    }
    return found;
}

}  // namespace skirmish

#pragma once

#include <array>
#include <string>

#include "platform/core/Json.h"

namespace skirmish {

enum class MapElementType { None, Tile, StartPoint, SpawnPoint };

/// The description of one element of an edited map. No rule of play reads it.
struct MapElementInfo {
    /// Reads an element record; throws when a key is missing or the kind is unknown.
    void Init(const Json& data);
    /// The element record.
    Json Export() const;

    /// These throw for a type that is no kind of element.
    std::string FilePath() const;
    std::string ObjectName() const;
    bool HasRange() const;

    MapElementType type = MapElementType::None;
    std::array<float, 3> position{};            ///< metres
    std::array<float, 4> rotation{0, 0, 0, 1};  ///< a quaternion
    std::array<float, 3> scale{1, 1, 1};
    int range = 20;  ///< start and spawn points only
};

}  // namespace skirmish

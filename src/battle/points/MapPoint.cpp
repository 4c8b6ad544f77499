/*
 * Gives the map points their size on screen, their picture and a test of identity.
 */
#include "battle/points/MapPoint.h"

#include <fmt/format.h>

namespace skirmish {

void MapPoint::OnCreate() { Object().Set("extent", extent); }

bool MapPoint::IsSamePoint(const MapPoint& other) const {
    // A point without an id matches nothing, itself included.
    return typeid(*this) == typeid(other) && !id.empty() && id == other.id && index == other.index;
}

void MapPoint::ShowPicture(std::string_view name) const {
    Find<Picture>("icon").SetPath(fmt::format("Pics/GameItems/{}.png", name));
}

}  // namespace skirmish

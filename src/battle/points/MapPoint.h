#pragma once

#include "battle/AvatarDetect.h"
#include "platform/core/Json.h"

namespace skirmish {

/// A place that the server spawns like an item, and that reacts to the local avatar standing in it.
class MapPoint : public AvatarDetect {
public:
    /// Takes its record and shows the point if it is to be seen. Throws when a required key is missing.
    virtual void SetData(const Json& record) = 0;

    Vec2 GetPosition() const { return Object().Position(); }
    bool IsSamePoint(const MapPoint& other) const;

    Json data;
    std::string id;
    int index = -1;

protected:
    /// `extent` is the distance from the centre to the edge of `shape`.
    MapPoint(TriggerShape shape, float extent) : AvatarDetect(shape), extent(extent) {}

    void OnCreate() override;
    void ShowPicture(std::string_view name) const;

private:
    float extent;
};

}  // namespace skirmish

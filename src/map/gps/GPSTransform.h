#pragma once

#include "net/PositionSync.h"

namespace skirmish {

/// Moves the local avatar from fix to fix, and tells the server where it is.
class GPSTransform : public PositionSync {
public:
    /// Takes the map position of a fix, before the room's offset.
    void OnMove(Vec2 position);

private:
    bool NeedsTeleport(float distance) const override { return distance > 3; }
};

}  // namespace skirmish

#pragma once

#include "net/PositionSync.h"

namespace skirmish {

/// Moves another player's avatar by the positions that the server pushes.
class NetworkTransform : public PositionSync {
public:
    void OnMove(Vec2 position) { SetGoal(position); }

private:
    bool NeedsTeleport(float distance) const override { return distance >= 10; }
};

}  // namespace skirmish

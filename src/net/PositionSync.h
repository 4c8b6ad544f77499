#pragma once

#include <optional>

#include "framework/BehaviorBase.h"

namespace skirmish {

class PlayerComponent;

/// Glides an avatar toward positions that arrive irregularly, and reports the local avatar's position to the server.
/// Add it after the avatar's PlayerComponent. Nothing happens while the avatar is not ready.
class PositionSync : public BehaviorBase {
public:
    /// Forgets the glide, so that a position set from outside holds. For a join or a rejoin.
    void ClearPoints() { stretch.reset(); }
    /// The next report goes out even if the avatar stands where it last reported.
    void ForgetReport() { lastPosition.reset(); }

protected:
    void OnCreate() override;

    void SetGoal(Vec2 position);
    /// Whether a stretch of this length is jumped rather than glided.
    virtual bool NeedsTeleport(float distance) const = 0;

    Vec2 LastReported() const { return lastPosition.value_or(Vec2{}); }

private:
    struct DataPoint {
        double timeStamp = 0;
        Vec2 localPosition;
        float movementSpeed = 0;
    };

    struct Stretch {
        DataPoint start;
        DataPoint goal;

        float Length() const { return Distance(start.localPosition, goal.localPosition); }
    };

    static float EstimateMovementSpeed(const DataPoint& from, Vec2 to, double now);
    void Step(float dt);
    void Glide(float dt);
    void Report();
    void SendToServer(Vec2 position) const;

    Weak<PlayerComponent> owner;
    std::optional<Stretch> stretch;
    std::optional<Vec2> lastPosition;
    double lastClientSendTime = 0;
};

}  // namespace skirmish

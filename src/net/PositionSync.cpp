/*
 * Smooths the movement between irregular positions and reports the local avatar's own position at
 * a limited rate. SetGoal turns a new position into a stretch with an estimated speed. Step then
 * runs in the late frame: Glide moves along the stretch or jumps to its end, and Report follows,
 * so that it sends the place just reached.
 */
#include "net/PositionSync.h"

#include "battle/PlayerComponent.h"
#include "net/NetManager.h"
#include "net/PositionJson.h"
#include "net/Routes.h"

namespace skirmish {
namespace {

constexpr float kCatchUp = 5;          // times the estimated speed
constexpr float kSensitivity = 0.01F;  // metres
constexpr double kInterval = PlayerComponent::syncInterval;
constexpr double kTimeTolerance = 1e-6;

Vec2 MoveTowards(Vec2 from, Vec2 to, float step) {
    const float distance = Distance(from, to);
    // A distance of 0 also ends here, given a step of 0 or more, so there is no division by zero.
    return distance <= step ? to : Lerp(from, to, step / distance);
}

}  // namespace

void PositionSync::OnCreate() {
    owner = Object().GetComponent<PlayerComponent>();
    EveryLateFrame([this](float dt) { Step(dt); });
}

void PositionSync::SetGoal(Vec2 position) {
    if (!std::isfinite(position.Length())) return;
    const double now = Clock::Instance().Now();
    const Vec2 current = Object().Position();

    // The old goal becomes the new start. The first time, the current position is dated one
    // interval back, which makes the speed distance / kInterval.
    DataPoint start = stretch ? stretch->goal : DataPoint{now - kInterval, current};
    const float newDistance = Distance(start.localPosition, position);
    const float speed = EstimateMovementSpeed(start, position, now);

    // Unless the avatar is far off its track, the glide goes on from where it is.
    if (stretch && Distance(current, start.localPosition) < stretch->Length() + newDistance) {
        start.localPosition = current;
    }
    stretch = {start, {now, position, speed}};
}

float PositionSync::EstimateMovementSpeed(const DataPoint& from, Vec2 to, double now) {
    const float distance = Distance(from.localPosition, to);
    if (now > from.timeStamp) return static_cast<float>(distance / (now - from.timeStamp));
    // Positions that come in one step have no time between them. A speed of 0 would strand the avatar short of the
    // last.
    return from.movementSpeed > 0 ? from.movementSpeed : static_cast<float>(distance / kInterval);
}

void PositionSync::Step(float dt) {
    if (!owner || !owner->isReady) return;
    if (stretch) Glide(dt);
    if (owner->isLocal) Report();
}

void PositionSync::Glide(float dt) {
    const auto [start, goal] = *stretch;
    if (NeedsTeleport(stretch->Length())) {
        // `goal` is a copy and survives the reset. The next SetGoal starts afresh from where the
        // avatar then stands.
        ClearPoints();
        Object().SetPosition(goal.localPosition);
        return;
    }
    // With speeds of 2 and 3 and a dt of 0.02, the step is 3 * 5 * 0.02 = 0.3 metres. MoveTowards
    // stops at the goal, so a large step cannot overshoot.
    const float step = std::max(start.movementSpeed, goal.movementSpeed) * kCatchUp * dt;
    Object().SetPosition(MoveTowards(Object().Position(), goal.localPosition, step));
}

void PositionSync::Report() {
    const double now = Clock::Instance().Now();
    // The tolerance accepts a frame that falls short of the interval by rounding alone.
    if (now - lastClientSendTime < kInterval - kTimeTolerance) return;
    lastClientSendTime = now;

    const Vec2 position = Object().Position();
    if (lastPosition && Distance(*lastPosition, position) <= kSensitivity) return;
    lastPosition = position;
    SendToServer(position);
}

void PositionSync::SendToServer(Vec2 position) const {
    NetManager::Instance().Send(Routes::move, MoveJson(owner->id, position));
}

}  // namespace skirmish

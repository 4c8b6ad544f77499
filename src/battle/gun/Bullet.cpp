/*
 * Moves an active bullet along a straight line and looks for an avatar on the stretch covered in
 * each frame. Fire sets the whole state of a flight, so the same object can be fired again and
 * again. A flight ends by switching the object off, not by destroying it. A local bullet sends one
 * message when fired and another if it hits; the rest are only drawn.
 */
#include "battle/gun/Bullet.h"

#include <fmt/format.h>

#include <QtMath>

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

namespace {

constexpr float kSpeed = 100;
// Caps the step of a slow frame: at a speed of 100, anything longer than 0.1 seconds still moves
// the bullet by 10.
constexpr float kLongestStep = 10;
constexpr float kMaxDistance = 30;
/// The bullet's own radius and the avatar's.
constexpr float kTouchDistance = 0.3F + PlayerComponent::kBodyRadius;

std::string Decimal(float value) { return fmt::format("{:.3f}", value); }

void ShotNotify(Vec2 start, Vec2 dir) {
    // The second triple is the direction, not an end point. The map is flat, so both third
    // coordinates are zero.
    const Json body = {{"x1", Decimal(start.x)}, {"y1", Decimal(start.y)}, {"z1", Decimal(0)},
                       {"x2", Decimal(dir.x)},   {"y2", Decimal(dir.y)},   {"z2", Decimal(0)}};
    NetManager::Instance().Send(Routes::shot, body);
}

void Hit(const PlayerComponent& target) {
    // Needs a local avatar, whose id goes out as the shooter's.
    const auto& shooterId = PlayerManager::Instance().localPlayerComponent->userId;
    NetManager::Instance().Send(Routes::shot, {{"pos", 2}, {"fid", shooterId}, {"sid", target.userId}});
}

}  // namespace

void Bullet::OnCreate() {
    EveryFrame([this](float dt) { Fly(dt); });
}

void Bullet::Fire(Vec2 start, Vec2 dir, bool local) {
    startPos = start;
    moveDir = dir;
    // A bullet taken over in mid-flight has to begin again at its new start.
    flown = 0;
    isLocal = local;
    Object().SetPosition(start);
    Object().SetRotation(qRadiansToDegrees(std::atan2(dir.y, dir.x)));
    SetActive(true);
    if (isLocal) ShotNotify(start, dir);
}

void Bullet::Fly(float dt) {
    // With 28 flown and a frame of 0.05 seconds the sum is 33, which is cut to 30.
    const float reach = std::min(flown + std::min(kSpeed * dt, kLongestStep), kMaxDistance);
    // This must run before `flown` moves on, as the test starts from the old value.
    const auto* target = FirstAvatarBefore(reach);
    flown = reach;
    Object().SetPosition(startPos + moveDir * flown);
    if (target || flown >= kMaxDistance) SetActive(false);
    if (target && isLocal) Hit(*target);
}

/// Tests the whole stretch from `flown` to `reach`: in one frame a bullet covers more than an avatar's width.
const PlayerComponent* Bullet::FirstAvatarBefore(float reach) const {
    const PlayerComponent* first = nullptr;
    float firstAlong = 0;
    for (const auto* player : PlayerManager::Instance().players) {
        const Vec2 offset = player->GetPosition() - startPos;
        // A remote bullet does not know who fired it, so any avatar touching its starting point is
        // taken for the shooter and cannot be hit.
        const bool isShooter = isLocal ? player->isLocal : offset.Length() <= kTouchDistance;
        const float along = offset.x * moveDir.x + offset.y * moveDir.y;
        // Measures from the point of the stretch nearest to the avatar. On a stretch from 0 to 2,
        // an avatar 5 straight ahead is measured from 2 and is 3 away.
        const bool touches = Distance(offset, moveDir * std::clamp(along, flown, reach)) <= kTouchDistance;
        // Of several avatars touched, the one least far along the path wins; on a tie the earlier
        // in the list stays.
        if (isShooter || !player->IsShown() || !touches || (first && along >= firstAlong)) continue;
        first = player;
        firstAlong = along;
    }
    return first;
}

}  // namespace skirmish

/*
 * While loaded, it listens for taps, turns the screen point of each finished tap into a point on
 * the map and passes that to the player manager. Fire is the way on to the bullet pool.
 */
#include "battle/gun/GunManager.h"

#include "battle/PlayerManager.h"
#include "battle/gun/BulletManager.h"
#include "framework/Logger.h"
#include "map/PlayerCamera.h"
#include "platform/input/Gestures.h"

namespace skirmish {

void GunManager::LoadAssets() {
    // Removing first keeps a second load from subscribing twice.
    UnloadAssets();
    Gestures::Instance().OnTap.Add(this, &GunManager::OnTap);
}

void GunManager::UnloadAssets() { Gestures::Instance().OnTap.Remove(this); }

void GunManager::Fire(Vec2 start, Vec2 dir) const { BulletManager::Instance().BeginShot(start, dir); }

void GunManager::OnTap(const Gesture& gesture) const {
    const auto& match = PlayerManager::Instance();
    // A gesture passes through several states; firing on the end alone gives one shot for each
    // tap.
    if (gesture.state != GestureState::Ended || !match.gameCamera) return;
    const Vec2 point = match.gameCamera->ScreenToWorldPoint(gesture.focus);
    match.LocalPlayerFire(point);
    Logger::Log("tap at ({0}, {1}),{2},{3}", point.x, point.y, gesture.focus.x(), gesture.focus.y());
}

}  // namespace skirmish

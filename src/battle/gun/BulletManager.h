#pragma once

#include "battle/gun/Bullet.h"
#include "framework/MonoSingleton.h"

namespace skirmish {

/// The virtual gun's pool of bullets. They are used in turn, and one still in flight is taken over.
class BulletManager : public MonoSingleton<BulletManager> {
public:
    static constexpr int poolSize = 50;

    /// Fills the pool. Until then a shot is logged and nothing flies.
    void LoadAssets();

    /// The local player's shot.
    void BeginShot(Vec2 start, Vec2 dir) { Shoot(start, dir, true); }
    /// Another player's, which is only shown.
    void OnShot(Vec2 start, Vec2 dir) { Shoot(start, dir, false); }

private:
    void OnDestroy() override;
    void Shoot(Vec2 start, Vec2 dir, bool isLocal);

    std::vector<Weak<Bullet>> bulletsPool;
    std::size_t curIndex = 0;
};

}  // namespace skirmish

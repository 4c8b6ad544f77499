/*
 * Creates all bullets up front and then hands them out in a ring, so that a shot creates no
 * object. LoadAssets has to run before the first shot.
 */
#include "battle/gun/BulletManager.h"

#include "framework/Logger.h"
#include "framework/Utils.h"
#include "platform/scene/Stage.h"

namespace skirmish {

void BulletManager::LoadAssets() {
    // Tops the pool up to its size, so a repeated call adds no bullets.
    while (std::ssize(bulletsPool) < poolSize) {
        const auto object = Utils::LoadAsset2("Player/Bullet.prefab", Stage::Instance().World());
        object.SetName(fmt::format("bullet{}", bulletsPool.size()));
        bulletsPool.emplace_back(&object.AddComponent<Bullet>());
    }
    curIndex = 0;
}

void BulletManager::OnDestroy() {
    for (const auto& bullet : bulletsPool) {
        // The pointers are weak, and a bullet that is already gone is skipped.
        if (bullet) bullet->Object().Destroy();
    }
}

void BulletManager::Shoot(Vec2 start, Vec2 dir, bool isLocal) {
    if (bulletsPool.empty()) return Logger::LogError("the bullet pool is empty");
    // The index only grows and the remainder wraps it: with 50 bullets, the 51st shot takes the
    // first again.
    bulletsPool[curIndex++ % bulletsPool.size()]->Fire(start, dir, isLocal);
}

}  // namespace skirmish

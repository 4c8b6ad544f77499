/*
 * A press starts a one-shot timer; when it fires, the object grows by kDragScale and one shot is
 * simulated. Release and hiding share one path, which cancels a timer still running and restores
 * the size, so a press gives at most one shot. With a target in the match the shot goes out as a
 * message naming both players, while the bullet simulation is updated with or without one.
 */
#include "gear/tools/TapBtn.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "gear/BleConst.h"
#include "gear/DeviceSimulateManager.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {
namespace {

constexpr double kMinimumPress = 0.01;
constexpr float kDragScale = 1.1F;

/// The first of equals wins.
const PlayerComponent* NearestEnemy(const PlayerManager& match) {
    // The caller must have checked that there is a local avatar; the result stays null when the
    // match holds no enemy.
    const PlayerComponent* nearest = nullptr;
    const auto distance = [&](const PlayerComponent* other) {
        return Distance(other->GetPosition(), match.localPlayerComponent->GetPosition());
    };
    for (const auto* other : match.players) {
        if (other->isLocal || match.IsLocalGroup(other->groupIndex)) continue;
        if (!nearest || distance(other) < distance(nearest)) nearest = other;
    }
    return nearest;
}

void Shoot() {
    const auto& match = PlayerManager::Instance();
    if (!match.localPlayerComponent) return;
    Logger::Log("shoot bullet");
    if (const auto* target = NearestEnemy(match)) {
        NetManager::Instance().Send(
            Routes::simShot,
            {{"pos", BleConst::kVestZone}, {"fid", match.localPlayerComponent->userId}, {"sid", target->userId}});
    }
    DeviceSimulateManager::Instance().UpdateBullet();
}

}  // namespace

void TapBtn::OnCreate() {
    const Control area(Utils::LoadAsset("UI/Prefabs/Gear/PressArea.prefab", Object()));
    area.On("pressedChanged()", this, [this, area] {
        if (area.Get("pressed").toBool()) {
            longPress.Once(kMinimumPress, [this] { OnLongPress(); });
        } else {
            OnRelease();
        }
    });
}

void TapBtn::OnLongPress() {
    Object().SetScale(kDragScale);
    Shoot();
}

void TapBtn::OnRelease() {
    longPress.Stop();
    Object().SetScale(1);
}

}  // namespace skirmish

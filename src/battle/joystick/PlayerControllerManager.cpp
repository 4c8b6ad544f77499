/*
 * Connects the joystick to the local avatar, which are registered separately and in either order.
 * The joystick gets a callback that shifts the avatar, and the callback does nothing while there
 * is no avatar.
 */
#include "battle/joystick/PlayerControllerManager.h"

#include "battle/PlayerComponent.h"
#include "battle/joystick/Joystick.h"
#include "framework/Logger.h"

namespace skirmish {

void PlayerControllerManager::RegisterJoystick(Joystick* newJoystick) {
    if (!newJoystick) return Logger::LogError("joy stick is null");
    joystick = newJoystick;
    joystick->onMove = Bind(this, &PlayerControllerManager::JoystickExecuted);
}

void PlayerControllerManager::UnRegisterJoystick() {
    if (joystick) joystick->onMove = nullptr;
    joystick = nullptr;
}

void PlayerControllerManager::RegisterPlayer(PlayerComponent* avatar) { localPlayerComponent = avatar; }

void PlayerControllerManager::JoystickExecuted(Vec2 amount, float dt) const {
    if (!localPlayerComponent) return;
    // Full deflection over a frame of 0.02 s moves 10 * 0.02 = 0.2 metres, and half deflection
    // 0.1.
    const Vec2 step = amount * (PlayerConfig::moveSpeed * dt);
    localPlayerComponent->Object().SetPosition(localPlayerComponent->GetPosition() + step);
}

}  // namespace skirmish

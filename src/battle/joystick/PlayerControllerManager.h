#pragma once

#include "framework/MonoSingleton.h"

namespace skirmish {

class Joystick;
class PlayerComponent;

struct PlayerConfig {
    /// Metres a second at full deflection.
    static constexpr float moveSpeed = 10;
};

/// Lets the joystick on display move the local avatar.
class PlayerControllerManager : public MonoSingleton<PlayerControllerManager> {
public:
    void RegisterJoystick(Joystick* newJoystick);
    void UnRegisterJoystick();
    void RegisterPlayer(PlayerComponent* avatar);

private:
    void JoystickExecuted(Vec2 amount, float dt) const;

    Weak<Joystick> joystick;
    Weak<PlayerComponent> localPlayerComponent;
};

}  // namespace skirmish

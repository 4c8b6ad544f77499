#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class PlayerComponent;

/// One bullet of the virtual gun. It flies until it has gone 30 metres or meets an avatar other than its shooter's.
class Bullet : public BehaviorBase {
public:
    /// `dir` has a length of 1. Only the local player's bullets report to the server.
    void Fire(Vec2 start, Vec2 dir, bool local);

private:
    void OnCreate() override;
    void Fly(float dt);
    const PlayerComponent* FirstAvatarBefore(float reach) const;

    Vec2 startPos;
    Vec2 moveDir;
    float flown = 0;
    bool isLocal = false;
};

}  // namespace skirmish

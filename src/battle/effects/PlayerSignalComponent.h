#pragma once

#include "battle/effects/AvatarEffect.h"

namespace skirmish {

/// Drains the signal of a player who is outside the safe circle and not down.
class PlayerSignalComponent : public AvatarEffect {
public:
    void SetInGameCircle(bool inside);

private:
    void OnCreate() override;
    void Step();

    bool isInGameCircle = false;
    int stepsOutside = 0;
};

}  // namespace skirmish

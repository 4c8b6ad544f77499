#pragma once

#include "battle/effects/AvatarEffect.h"

namespace skirmish {

/// Slowly gives back blood, up to three quarters of the room's maximum, to a player who is not down.
class BloodRegeneration : public AvatarEffect {
protected:
    explicit BloodRegeneration(double period) : period(period) {}

    /// Asked once on each step at which the player could gain.
    virtual bool IsDue() { return true; }

private:
    void OnCreate() override;
    void moveCheck();

    double period;
    Timer step{this};
};

/// In the team game: every second, once the player has stood still for five.
class AutoBloodComponent : public BloodRegeneration {
public:
    AutoBloodComponent() : BloodRegeneration(1) {}

private:
    bool IsDue() override;

    int stillSteps = 0;
    Vec2 lastPos;
};

/// In the games without positions: every five seconds.
class AutoBloodComponent2 : public BloodRegeneration {
public:
    AutoBloodComponent2() : BloodRegeneration(5) {}
};

}  // namespace skirmish

#pragma once

#include "battle/effects/AvatarEffect.h"

namespace skirmish {

/// Gives the avatar a share at once and then every second, and removes itself when it is done.
/// A share is a whole number: its fraction is lost.
class SupplyEffect : public AvatarEffect {
protected:
    void OnCreate() override;

    /// Gives one share, or says that there is none left to give.
    virtual bool Step() = 0;

    /// The whole part of the smaller amount. Both come from the server, so it is kept within what an int can add.
    static int Share(float perSecond, float left);

    float sharesGiven = 0;

private:
    Timer everySecond{this};
};

}  // namespace skirmish

#pragma once

#include "battle/effects/AvatarEffect.h"

namespace skirmish {

/// The wait of a downed player for a team-mate. It ends with the rescue, or by telling the server that none came.
class WaitRescueComponent : public AvatarEffect {
public:
    /// Starts the wait afresh. `fireId` is the player who downed this one.
    void TimeCount(int seconds, const std::string& fireId);

private:
    void OnCreate() override;
    void OnRescue(int value);

    Timer wait{this};
};

}  // namespace skirmish

#pragma once

#include "battle/PlayerComponent.h"

namespace skirmish {

/// The base of the timed effects on the local avatar's object. Leaving the game removes them all.
class AvatarEffect : public BehaviorBase {
protected:
    PlayerComponent& Player() const { return *Object().GetComponent<PlayerComponent>(); }

    /// Whether the game scene is up and there is a current room.
    static bool IsInMatch();
    /// Tells the server the blood as it is now.
    void ReportBlood() const;
};

}  // namespace skirmish

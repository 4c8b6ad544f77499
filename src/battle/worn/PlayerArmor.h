#pragma once

#include "battle/worn/PlayerProtection.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

/// The worn vest.
class PlayerArmor : public PlayerProtection {
public:
    PlayerArmor() : PlayerProtection({.nameSuffix = "级甲", .pushKey = "armor", .event = UIEvents::OnPlayerArmor}) {
        endurance = 100;  // before the server has said otherwise
    }
};

}  // namespace skirmish

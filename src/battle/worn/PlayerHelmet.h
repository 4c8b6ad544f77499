#pragma once

#include "battle/worn/PlayerProtection.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

/// The worn helmet.
class PlayerHelmet : public PlayerProtection {
public:
    PlayerHelmet() : PlayerProtection({.nameSuffix = "级盔", .pushKey = "helmet", .event = UIEvents::OnPlayerHelmet}) {
        // What a player wears before the server has said otherwise.
        name = "1级盔";
        defense = 0.4F;
        endurance = 150;
    }
};

}  // namespace skirmish

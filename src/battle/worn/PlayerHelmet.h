#pragma once

#include "battle/worn/PlayerProtection.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

/// The worn helmet.
class PlayerHelmet : public PlayerProtection {
public:
    PlayerHelmet() : PlayerProtection({.nameSuffix = "级盔", .pushKey = "helmet", .event = UIEvents::OnPlayerHelmet}) {}
};

}  // namespace skirmish

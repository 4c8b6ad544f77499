#pragma once

#include "battle/effects/AvatarEffect.h"

namespace skirmish {

/// Reports each change of the local player's blood to the server.
class SyncDataComponent : public AvatarEffect {
private:
    void OnCreate() override;
    void CheckBlood();

    int lastValueBlood = 0;
    Timer check{this};
};

}  // namespace skirmish

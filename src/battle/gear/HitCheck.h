#pragma once

#include "platform/core/Owner.h"

namespace skirmish {

/// Decides whether a hit that the gear reports counts, and reports those that do to the server.
class HitCheck : public Owner {
public:
    HitCheck();

    void OnLocalPlayerBeShot(int zone, int shooterNo);
};

}  // namespace skirmish

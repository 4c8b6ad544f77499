#pragma once

#include "battle/effects/AvatarEffect.h"

namespace skirmish {

/// The voice that reminds a living player of low blood.
class AutoAudioComponent : public AvatarEffect {
public:
    static constexpr int kLowBlood = 50;

    /// Checks in two seconds, and then every thirty.
    void BeginCheck();

private:
    void check() const;

    Timer reminder{this};
};

}  // namespace skirmish

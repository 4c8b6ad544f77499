/*
 * A repeating timer looks at the local avatar's blood and plays one of two warning sounds, a
 * different one from 30 down.
 */
#include "battle/effects/AutoAudioComponent.h"

#include "framework/audio/AudioManager.h"

namespace skirmish {

namespace {
constexpr int kCriticalBlood = 30;
}

void AutoAudioComponent::BeginCheck() {
    reminder.Repeat(2, 30, [this] { check(); });
}

void AutoAudioComponent::check() const {
    const auto& player = Player();
    // Exactly 50 still warns and 51 does not.
    if (!IsInMatch() || player.state != ROLE_STATE::ALIVE || player.blood > kLowBlood) return;
    AudioManager::Instance().PlaySound(player.blood <= kCriticalBlood ? AudioNames::blood_low30
                                                                      : AudioNames::blood_low50);
}

}  // namespace skirmish

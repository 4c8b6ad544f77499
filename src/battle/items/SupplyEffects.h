#pragma once

#include "battle/effects/AvatarEffect.h"
#include "battle/items/Supplies.h"

namespace skirmish {

/// Gives the avatar a share at once and then every second, and removes itself when it is done.
/// A share is a whole number: its fraction is lost.
class SupplyEffect : public AvatarEffect {
protected:
    void OnCreate() override;

    /// Gives one share, or says that there is none left to give.
    virtual bool Step() = 0;

    float sharesGiven = 0;

private:
    Timer everySecond{this};
};

class BandageComponent : public SupplyEffect {
public:
    explicit BandageComponent(const HealingGameItemInfo& info)
        : left(info.value), totalValue(info.value), totalDuration(info.duration) {}

private:
    bool Step() override;

    float left;
    float totalValue;
    float totalDuration;
};

/// Spreads the blood that is missing at the start over its duration, and stops at a fraction of full blood.
class AidPacketComponent : public SupplyEffect {
public:
    explicit AidPacketComponent(const HealingGameItemInfo& info)
        : targetValue(info.value), totalDuration(info.duration) {}

protected:
    /// The blood that a share never goes past.
    virtual float Ceiling() const { return targetValue * bloodTotal; }

    float bloodTotal = 0;

private:
    void OnCreate() override;
    bool Step() override;

    float targetValue;
    float totalDuration;
    float needAddBlood = 0;
};

class MedicalKitComponent : public AidPacketComponent {
public:
    using AidPacketComponent::AidPacketComponent;

private:
    float Ceiling() const override { return bloodTotal; }
};

class SignalBatteryComponent : public SupplyEffect {
public:
    explicit SignalBatteryComponent(const SignalBatteryGameItemInfo& info)
        : left(info.signal), deltaValue(info.time > 0 ? info.signal / info.time : info.signal) {}

private:
    bool Step() override;

    float left;
    float deltaValue;
};

}  // namespace skirmish

#pragma once

#include "battle/items/Supplies.h"
#include "battle/items/SupplyEffects.h"

namespace skirmish {

/// Its `value` is the fraction of full blood that it heals up to.
class AidPacketGameItemInfo : public HealingGameItemInfo {
public:
    std::unique_ptr<GameItemBase> CreateGameItem() override;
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

using AidPacketGameItem = SupplyGameItem<HealingGameItemInfo, AidPacketComponent>;
using AidPacketMapItem = MapItemBase;

}  // namespace skirmish

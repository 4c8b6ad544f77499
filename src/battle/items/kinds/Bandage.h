/*
 * Declares the bandage's record, which creates its bag item, and the effect that gives its blood
 * step by step.
 */
#pragma once

#include "battle/items/Supplies.h"
#include "battle/items/SupplyEffects.h"

namespace skirmish {

/// Its `value` is the blood that it gives in all.
class BandageGameItemInfo : public HealingGameItemInfo {
public:
    std::unique_ptr<GameItemBase> CreateGameItem() override;
};

class BandageComponent : public SupplyEffect {
public:
    explicit BandageComponent(const HealingGameItemInfo& info)
        : left(info.value), totalValue(info.value), totalDuration(info.duration) {}

private:
    bool Step() override;

    // Blood still to give. Step lowers it, while the two totals keep their first values and so fix
    // the rate.
    float left;
    float totalValue;
    float totalDuration;
};

using BandageGameItem = SupplyGameItem<HealingGameItemInfo, BandageComponent>;
using BandageMapItem = MapItemBase;

}  // namespace skirmish

/*
 * Declares the signal battery's record and the effect that gives its signal away at a rate fixed
 * when the effect is built.
 */
#pragma once

#include "battle/items/Supplies.h"
#include "battle/items/SupplyEffects.h"

namespace skirmish {

class SignalBatteryGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;
    std::unique_ptr<GameItemBase> CreateGameItem() override;

    float time = 0;  ///< seconds
    float signal = 0;
};

/// Gives its whole signal, with no time limit.
class SignalBatteryComponent : public SupplyEffect {
public:
    // A signal of 100 over 20 seconds gives a step of 5. A time of 0 cannot be divided by, so the
    // step is then the whole signal.
    explicit SignalBatteryComponent(const SignalBatteryGameItemInfo& info)
        : left(info.signal), deltaValue(info.time > 0 ? info.signal / info.time : info.signal) {}

private:
    bool Step() override;

    float left;
    float deltaValue;
};

using SignalBatteryGameItem = SupplyGameItem<SignalBatteryGameItemInfo, SignalBatteryComponent>;
using SignalBatteryMapItem = MapItemBase;

}  // namespace skirmish

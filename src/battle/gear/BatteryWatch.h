#pragma once

namespace skirmish {

/// Tells the player when the gear's battery is low and when it has recovered. It takes three readings either way.
class BatteryWatch {
public:
    /// `level` is in percent. Readings outside the game scene do not count.
    void CountBattery(int level);

private:
    int curLowBatCount = 0;
    int curHighBatCount = 0;
};

}  // namespace skirmish

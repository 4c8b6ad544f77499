#pragma once

namespace skirmish {

/// The distances of the battle rules, in metres.
struct ItemRange {
    static constexpr float view = 10;
    static constexpr float op = 3;
    static constexpr float trigger = 1.5F;
    /// The tolerance added to a mine's blast distance.
    static constexpr float offset = 0.2F;
    /// The farthest hit that counts in the game types that are played on the map.
    static constexpr float shotRange = 30;

    // From the centre of a point to its edge. They allow for the few metres by which a GPS fix is off.
    static constexpr float startPoint = 4;
    static constexpr float bombSite = 5;
    static constexpr float stayPoint = 5;
};

}  // namespace skirmish

#pragma once

#include <string>

#include "platform/core/Multicast.h"
#include "platform/core/Vec2.h"

namespace skirmish {

/// One position fix, from the gear or the phone. The letters, date and time are for display: no sign comes from them.
struct GPSData {
    bool isDevice = false;  ///< true for a fix of the gear
    double longitude = 0;   ///< decimal degrees
    double latitude = 0;
    std::string longitudeValue = "E";
    std::string latitudeValue = "S";
    std::string dateValue{};
    std::string timeValue{};

    /// Metres east and north of the origin that GPSEncoder2 holds.
    Vec2 GetPosition() const;
};

/// The listeners of a source of fixes: `OnGpsData.Add(this, &X::OnFix)`, `OnGpsData.Remove(this)`, `OnGpsData(fix)`.
using GpsListeners = Multicast<const GPSData&>;

}  // namespace skirmish

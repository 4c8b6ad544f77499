#pragma once

#include "framework/BehaviorBase.h"
#include "framework/Utils.h"

namespace skirmish {

struct GPSData;

/// The latest fix of the gear or the phone. A fix is written in a colour that alternates, so a player who stands still
/// can tell that fixes are arriving.
class GpsReadout : public BehaviorBase {
public:
    /// Fixes shown since the source was chosen, for the log.
    int count = 0;

private:
    void OnShow() override;
    void OnHide() override;
    void OnGpsData(const GPSData& fix);
    void ChangeGpsTextColor();

    bool isChangeColor = true;
    const char* gpsTextColor = TextColor::Yellow;
    Timer blink{this};
};

}  // namespace skirmish

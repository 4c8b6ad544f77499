#pragma once

#include "framework/MonoSingleton.h"
#include "map/gps/GPSData.h"

namespace skirmish {

enum class GPS_STATE {
    NONE = 0,
    INIT = 1,  ///< the start timed out
    START = 2,
    END = 3,
    NO_PERMISSION = 4,
    ERROR = 4,
};

/// The phone as a source of fixes: it starts the location service, retries a failed start and polls the reading.
class GPSManager : public MonoSingleton<GPSManager> {
public:
    /// Does nothing while the gear is the chosen source.
    void StartMobileGps();
    /// Also ends the polling, the retries and a start under way.
    void StopGps();

    /// For developers: moves a test position a step to the north-east and publishes it.
    void StartGPSSimlate();

    GPS_STATE state = GPS_STATE::NONE;
    GpsListeners OnGpsData;

private:
    void StartGPS();
    void AwaitService(int secondsLeft);
    void CheckAndRestart();
    void UpdateGps();

    GPSData testPosition{.longitude = 116.39, .latitude = 40};
    Timer starting{this};
    Timer retry{this};
    Timer poll{this};
};

}  // namespace skirmish

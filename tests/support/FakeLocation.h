#pragma once

#include "platform/devices/location/LocationService.h"

namespace skirmish {

/// A location service that is where the test says it is.
class FakeLocation : public LocationService {
public:
    bool IsEnabledByUser() override { return enabledByUser; }
    void Start() override { on = true; }
    void Stop() override { on = false; }
    Status CurrentStatus() const override { return on ? statusWhenOn : Status::Stopped; }
    Reading LastReading() const override { return reading; }

    bool enabledByUser = true;
    bool on = false;
    Status statusWhenOn = Status::Running;
    Reading reading{.longitude = 116.39, .latitude = 40};
};

}  // namespace skirmish

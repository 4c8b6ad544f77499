#pragma once

#include <memory>

namespace skirmish {

/// The phone's location service.
class LocationService {
public:
    enum class Status { Stopped, Initializing, Running, Failed };

    /// Decimal degrees.
    struct Reading {
        double longitude = 0;
        double latitude = 0;
    };

    static std::unique_ptr<LocationService> CreateDefault();
    virtual ~LocationService() = default;

    virtual bool IsEnabledByUser() = 0;
    /// It is initialising until the first reading.
    virtual void Start() = 0;
    virtual void Stop() = 0;
    virtual Status CurrentStatus() const = 0;
    virtual Reading LastReading() const = 0;
};

}  // namespace skirmish

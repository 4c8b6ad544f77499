/*
 * Declares a location service that gets its position source from a factory, so the same status
 * logic runs on whichever source the factory gives.
 */
#pragma once

#include <QGeoPositionInfoSource>
#include <functional>

#include "platform/core/Task.h"
#include "platform/devices/location/LocationService.h"

namespace skirmish {

/// The location service on Qt Positioning.
class QtLocationService : public Owner, public LocationService {
public:
    /// Gives a new source, or null when the machine has none.
    using SourceFactory = std::function<QGeoPositionInfoSource*()>;

    explicit QtLocationService(SourceFactory makeSource) : makeSource(std::move(makeSource)) {}

    bool IsEnabledByUser() override;
    void Start() override;
    void Stop() override;
    Status CurrentStatus() const override { return status; }
    Reading LastReading() const override { return reading; }

private:
    bool OpenSource();
    Task<> StartWhenAllowed();
    void OnPosition(const QGeoPositionInfo& position);
    void OnError(QGeoPositionInfoSource::Error error);

    SourceFactory makeSource;
    Status status = Status::Stopped;
    // Keeps its last value after Stop or a failure; both numbers are zero before the first
    // reading.
    Reading reading;
    // Null until OpenSource first succeeds, so Stop has to check it.
    std::unique_ptr<QGeoPositionInfoSource> source;
};

}  // namespace skirmish

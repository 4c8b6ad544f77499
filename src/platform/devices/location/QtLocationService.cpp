/*
 * Runs a small state machine over one Qt position source, which is made on first need and then
 * kept. Start opens the source and asks for permission before updates begin. Readings then set the
 * status to Running and errors set it to Failed, while Stop sets it to Stopped from any state.
 */
#include "platform/devices/location/QtLocationService.h"

#include "platform/core/Devices.h"
#include "platform/devices/host/HostActivity.h"

namespace skirmish {

std::unique_ptr<LocationService> LocationService::CreateDefault() {
    return std::make_unique<QtLocationService>([] { return QGeoPositionInfoSource::createDefaultSource(nullptr); });
}

bool QtLocationService::IsEnabledByUser() {
    return OpenSource() && source->supportedPositioningMethods() != QGeoPositionInfoSource::NoPositioningMethods;
}

void QtLocationService::Start() {
    // Only a stopped or failed service starts afresh; otherwise a second call would ask for the
    // permission again.
    if (status == Status::Initializing || status == Status::Running) return;
    if (!OpenSource()) {
        status = Status::Failed;
        return;
    }
    source->stopUpdates();  // one that has failed may still count itself as started
    status = Status::Initializing;
    StartWhenAllowed();
}

Task<> QtLocationService::StartWhenAllowed() {
    const bool allowed = co_await Devices::Get<HostActivity>().RequestPermission(Permission::Location);
    if (status != Status::Initializing) co_return;  // stopped while the user was deciding
    if (allowed) {
        source->startUpdates();
    } else {
        status = Status::Failed;
    }
}

void QtLocationService::Stop() {
    status = Status::Stopped;
    if (source) source->stopUpdates();
}

// A null from the factory is not remembered, so the next call asks it again.
bool QtLocationService::OpenSource() {
    if (source) return true;
    source.reset(makeSource());
    if (!source) return false;
    QObject::connect(source.get(), &QGeoPositionInfoSource::positionUpdated,
                     [this](const QGeoPositionInfo& position) { OnPosition(position); });
    QObject::connect(source.get(), &QGeoPositionInfoSource::errorOccurred,
                     [this](QGeoPositionInfoSource::Error error) { OnError(error); });
    return true;
}

void QtLocationService::OnPosition(const QGeoPositionInfo& position) {
    // A reading that arrives after Stop must not set the status back to Running. An invalid
    // position is dropped, and the last good reading stays.
    if (status == Status::Stopped || !position.coordinate().isValid()) return;
    reading = {position.coordinate().longitude(), position.coordinate().latitude()};
    status = Status::Running;
}

// A timeout leaves the status as it is. Failed is not final either, since a later valid reading
// sets Running.
void QtLocationService::OnError(QGeoPositionInfoSource::Error error) {
    const bool harmless =
        error == QGeoPositionInfoSource::NoError || error == QGeoPositionInfoSource::UpdateTimeoutError;
    if (!harmless && status != Status::Stopped) status = Status::Failed;
}

}  // namespace skirmish

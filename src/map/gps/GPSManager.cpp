/*
 * Drives the phone's location service with three timers: one waits for a start to finish, one
 * retries, one polls. The shared state links them, since polling publishes only in START and
 * retrying acts only outside it. StartGPS leads to AwaitService, which settles the state and
 * publishes the first reading at once.
 */
#include "map/gps/GPSManager.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "platform/core/Devices.h"
#include "platform/devices/location/LocationService.h"

namespace skirmish {
namespace {

constexpr int kStartSeconds = 20;
constexpr double kTestStep = 0.00001;  // degrees

LocationService& Location() { return Devices::Get<LocationService>(); }

}  // namespace

void GPSManager::StartMobileGps() {
    if (PlayerManager::Instance().isDeviceGps) return;
    // The timers come first, since a listener of the first fix may stop them.
    retry.Repeat(5, 15, [this] { CheckAndRestart(); });
    poll.Repeat(2, 0.1, [this] { UpdateGps(); });
    StartGPS();
}

void GPSManager::StopGps() {
    // The timers stop first, so no retry can start the service again after the stop.
    for (Timer* timer : {&starting, &retry, &poll}) timer->Stop();
    state = GPS_STATE::END;
    Location().Stop();
}

void GPSManager::StartGPSSimlate() {
    testPosition.longitude += kTestStep;
    testPosition.latitude += kTestStep;
    OnGpsData(testPosition);
}

void GPSManager::StartGPS() {
    Logger::Log("启动手机 gps");
    starting.Stop();
    if (!Location().IsEnabledByUser()) {
        state = GPS_STATE::NO_PERMISSION;
        return;
    }
    Location().Start();
    AwaitService(kStartSeconds);
}

// Looks once a second, counting 20 down to 0. At 0 it gives up with INIT, which CheckAndRestart
// takes as a reason to try again.
void GPSManager::AwaitService(int secondsLeft) {
    const auto status = Location().CurrentStatus();
    if (secondsLeft < 1) {
        state = GPS_STATE::INIT;
    } else if (status == LocationService::Status::Initializing) {
        starting.Once(1, [=, this] { AwaitService(secondsLeft - 1); });
    } else {
        state = status == LocationService::Status::Running ? GPS_STATE::START : GPS_STATE::ERROR;
        UpdateGps();
    }
}

void GPSManager::CheckAndRestart() {
    // A running countdown means a start is still under way, and a second one would reset its 20
    // seconds.
    if (!starting.IsRunning() && state != GPS_STATE::START) StartGPS();
}

void GPSManager::UpdateGps() {
    // Tested at each poll, so choosing the gear silences the phone even while the timer runs on.
    if (state != GPS_STATE::START || PlayerManager::Instance().isDeviceGps) return;
    const auto reading = Location().LastReading();
    OnGpsData({.longitude = reading.longitude, .latitude = reading.latitude});
}

}  // namespace skirmish

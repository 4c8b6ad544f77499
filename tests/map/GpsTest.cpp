/*
 * Checks how position fixes become metres on the map and when the phone publishes them. The
 * fixture installs a controllable location service and collects what OnGpsData delivers, so a test
 * sets the service's state, starts or stops the manager, moves the clock with Advance and then
 * reads the fixes and the manager's state. The manager and PlayerManager are singletons, so SetUp
 * points the source flag back at the phone before a test begins.
 */
#include "battle/PlayerManager.h"
#include "map/gps/GPSEncoder2.h"
#include "map/gps/GPSManager.h"
#include "platform/core/Devices.h"
#include "support/AppTest.h"
#include "support/FakeLocation.h"

namespace skirmish {
namespace {

using Status = LocationService::Status;

class GpsTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        PlayerManager::Instance().isDeviceGps = false;
        Gps().OnGpsData.Add(&listener, [this](const GPSData& fix) { fixes.push_back(fix); });
    }

    static GPSManager& Gps() { return GPSManager::Instance(); }

    // Runs while the fixture is constructed, so the service is already replaced when the body of
    // SetUp starts.
    FakeLocation& location = Devices::Install<LocationService, FakeLocation>();
    Owner listener;
    std::vector<GPSData> fixes;
};

TEST_F(GpsTest, AFixProjectsToMetresAroundTheOrigin) {
    EXPECT_NEAR(GPSEncoder2::GPSToUCSDouble(1, 1).x, 111319.458, 1e-3);
    EXPECT_NEAR(GPSEncoder2::GPSToUCSDouble(1, 1).z, 110574.2727, 1e-3);

    // The origin takes latitude first, whereas GPSData takes longitude first.
    GPSEncoder2::SetLocalOrigin(40, 116.39);
    EXPECT_EQ((GPSData{true, 116.39, 40}.GetPosition()), Vec2{});
    // 0.001 degrees east and south of the origin: the signs come from the numbers, and the letters
    // W and S do not flip them.
    const Vec2 position = GPSData{true, 116.391, 39.999, "W", "S"}.GetPosition();
    EXPECT_NEAR(position.x, 85.394, 1e-3);
    EXPECT_NEAR(position.y, -111.035, 1e-3);
}

TEST_F(GpsTest, ThePhonePublishesAtOnceAndThenTenTimesASecondHoweverOftenItIsStarted) {
    Gps().StartMobileGps();
    Gps().StartMobileGps();
    ASSERT_EQ(fixes.size(), 2U);
    EXPECT_FALSE(fixes.back().isDevice);

    // The seventh decimal survives only if longitude stays a double all the way; a float near 116
    // has steps of about 0.000008.
    location.reading = {116.4000001, 40.1};
    Advance(2.95);
    // Ten fixes join the first two. At ten a second they fill just the last second of the 2.95, so
    // the repeats begin about two seconds in, and the second start has not doubled them.
    EXPECT_EQ(fixes.size(), 12U);
    EXPECT_EQ(fixes.back().longitude, 116.4000001);
    EXPECT_EQ(fixes.back().latitude, 40.1);
}

TEST_F(GpsTest, ThePhoneIsQuietWhileTheGearIsTheSource) {
    PlayerManager::Instance().isDeviceGps = true;
    Gps().StartMobileGps();
    EXPECT_FALSE(location.on);

    PlayerManager::Instance().isDeviceGps = false;
    // Keeps the start pending while the source changes to the gear, so that it completes later and
    // must still publish nothing.
    location.statusWhenOn = Status::Initializing;
    Gps().StartMobileGps();
    PlayerManager::Instance().isDeviceGps = true;
    location.statusWhenOn = Status::Running;
    Advance(3);
    EXPECT_EQ(Gps().state, GPS_STATE::START);
    EXPECT_TRUE(fixes.empty());
}

TEST_F(GpsTest, AFailedStartIsRetriedUntilItWorks) {
    location.enabledByUser = false;
    Gps().StartMobileGps();
    EXPECT_EQ(Gps().state, GPS_STATE::NO_PERMISSION);

    location.enabledByUser = true;
    location.statusWhenOn = Status::Initializing;
    Advance(25.5);  // the retry at 5 s waits for 20; the one at 20 s leaves it alone
    EXPECT_EQ(Gps().state, GPS_STATE::INIT);
    // A third line would mean that a start still initializing had been started again.
    EXPECT_EQ(log.Count("启动手机 gps"), 2);

    location.statusWhenOn = Status::Failed;
    Advance(10);
    EXPECT_EQ(Gps().state, GPS_STATE::ERROR);
    EXPECT_TRUE(fixes.empty());

    location.statusWhenOn = Status::Running;
    Advance(15);
    EXPECT_EQ(Gps().state, GPS_STATE::START);
    EXPECT_FALSE(fixes.empty());
}

TEST_F(GpsTest, NothingTurnsLocationOnAgainAfterAStop) {
    for (const Status status : {Status::Initializing, Status::Failed, Status::Running}) {
        location.statusWhenOn = status;
        Gps().StartMobileGps();
        Gps().StopGps();
        // A start that runs at once has already published before the stop, and those fixes do not
        // count here.
        fixes.clear();
        // A leftover retry would now succeed and be noticed; the 6 s below outlast the 5 s retry.
        location.statusWhenOn = Status::Running;
        Advance(6);
        EXPECT_FALSE(location.on);
        EXPECT_EQ(Gps().state, GPS_STATE::END);
        EXPECT_TRUE(fixes.empty());
    }
}

}  // namespace
}  // namespace skirmish

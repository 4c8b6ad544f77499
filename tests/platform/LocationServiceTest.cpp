/*
 * Runs QtLocationService on a track file read by Qt's nmea source, and on no source at all, and
 * checks its status along the way.
 */
#include <QFile>

#include "platform/core/Text.h"
#include "platform/devices/location/QtLocationService.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using Status = LocationService::Status;
using LocationServiceTest = EngineTest;

TEST_F(LocationServiceTest, ItRunsFromTheFirstFixOfARealSource) {
    QFile track(ToQt(DataDir() + "/track.nmea"));
    ASSERT_TRUE(track.open(QIODevice::WriteOnly));
    // NMEA writes degrees and minutes together: 4000.0600 is 40 + 0.06 / 60 = 40.001, and
    // 11623.4567 is 116 + 23.4567 / 60 = 116.390945. The checksum after * must change with the
    // text.
    track.write("$GPRMC,120000.00,A,4000.0600,N,11623.4567,E,0.0,0.0,010124,,,A*5E\r\n");
    track.close();

    QtLocationService location(
        [&] { return QGeoPositionInfoSource::createSource("nmea", {{"nmea.source", track.fileName()}}, nullptr); });
    ASSERT_TRUE(location.IsEnabledByUser());
    host->allows = false;
    location.Start();
    EXPECT_EQ(location.CurrentStatus(), Status::Failed);

    host->allows = true;
    // A refused start is not final: the same object can start again.
    location.Start();
    WaitUntil([&] { return location.CurrentStatus() == Status::Running; });
    EXPECT_NEAR(location.LastReading().latitude, 40.001, 1e-9);
    EXPECT_NEAR(location.LastReading().longitude, 116.390945, 1e-9);
    location.Stop();
    EXPECT_EQ(location.CurrentStatus(), Status::Stopped);
}

TEST_F(LocationServiceTest, AMachineWithoutASourceHasLocationOff) {
    QtLocationService location([] { return nullptr; });
    EXPECT_FALSE(location.IsEnabledByUser());
    location.Start();
    EXPECT_EQ(location.CurrentStatus(), Status::Failed);
}

}  // namespace
}  // namespace skirmish

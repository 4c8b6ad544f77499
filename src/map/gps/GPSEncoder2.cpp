/*
 * Treats the ground around the origin as flat: the offset in degrees is multiplied by the length
 * of one degree. Both lengths are taken at the origin's latitude, not the fix's, so equal steps in
 * degrees give equal steps in metres across the map. SetLocalOrigin has to run first, or offsets
 * count from 0, 0.
 */
#include "map/gps/GPSEncoder2.h"

namespace skirmish {
namespace {

// The single-precision factor, not pi / 180: every phone in a match must project a fix to the same point.
constexpr double kRadiansPerDegree = 0.01745329238474369;

// Takes radians. At the equator the cosines are all 1, which gives about 110574 metres.
double MetersPerLat(double phi) {
    return 111132.92 - 559.82 * std::cos(2 * phi) + 1.175 * std::cos(4 * phi) - 0.0023 * std::cos(6 * phi);
}

double MetersPerLon(double phi) {
    return 111412.84 * std::cos(phi) - 93.5 * std::cos(3 * phi) + 0.118 * std::cos(5 * phi);
}

}  // namespace

void GPSEncoder2::SetLocalOrigin(double latitude, double longitude) {
    Instance().latOrigin = latitude;
    Instance().lonOrigin = longitude;
}

DoubleVector3 GPSEncoder2::GPSToUCSDouble(double latitude, double longitude) {
    const auto& self = Instance();
    const double phi = self.latOrigin * kRadiansPerDegree;
    return {.x = MetersPerLon(phi) * (longitude - self.lonOrigin),
            .z = MetersPerLat(phi) * (latitude - self.latOrigin)};
}

Vec2 GPSUtil::GPSToUCSDouble(double latitude, double longitude) {
    const DoubleVector3 point = GPSEncoder2::GPSToUCSDouble(latitude, longitude);
    return {static_cast<float>(point.x), static_cast<float>(point.z)};
}

}  // namespace skirmish

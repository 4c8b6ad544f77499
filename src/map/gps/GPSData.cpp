/*
 * Projects a fix to map metres through GPSUtil and logs degrees and metres together, with a
 * constant 0 as third coordinate.
 */
#include "map/gps/GPSData.h"

#include "framework/Logger.h"
#include "map/gps/GPSEncoder2.h"

namespace skirmish {

Vec2 GPSData::GetPosition() const {
    const Vec2 position = GPSUtil::GPSToUCSDouble(latitude, longitude);
    Logger::Log("gps:{0},{1} ,pos: {2},{3},{4}", latitude, longitude, position.x, position.y, 0);
    return position;
}

}  // namespace skirmish

#pragma once

#include "framework/Singleton.h"
#include "platform/core/Vec2.h"

namespace skirmish {

/// A projected point: metres east in `x` and north in `z`.
struct DoubleVector3 {
    double x = 0;
    double y = 0;
    double z = 0;
};

/// Projects degrees to metres around the map's GPS origin, with no datum shift and no rotation.
class GPSEncoder2 : public Singleton<GPSEncoder2> {
public:
    static void SetLocalOrigin(double latitude, double longitude);
    static DoubleVector3 GPSToUCSDouble(double latitude, double longitude);

private:
    double latOrigin = 0;
    double lonOrigin = 0;
};

struct GPSUtil {
    /// The same as a map position.
    static Vec2 GPSToUCSDouble(double latitude, double longitude);
};

}  // namespace skirmish

#pragma once

#include "gear/codec/GearFrame.h"

namespace skirmish {

/// The gear's GPS report: fixed-width ASCII fields.
struct GpsReport {
    /// Degrees and minutes, such as "116" and "23.4567".
    struct Angle {
        std::string degrees;
        std::string minutes;
        std::string hemisphere;

        /// None when a part is no finite number. The hemisphere does not change the sign.
        std::optional<double> Value() const;
    };

    /// None when the frame is too short.
    static std::optional<GpsReport> Read(GearFrame::View frame);

    Angle longitude;
    Angle latitude;
    std::string date;
    std::string time;
};

}  // namespace skirmish

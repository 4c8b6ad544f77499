#pragma once

#include <QByteArray>
#include <array>

#include "platform/core/Vec2.h"

/// The venue's playing field. Positions are metres from the area origin, which is the middle of the picture.
namespace skirmish::venue::Grounds {

inline constexpr int kPixelsPerMetre = 20;
inline constexpr Vec2 kSize{110, 70};
/// The area origin, in metres from the picture's bottom left corner.
inline constexpr Vec2 kOrigin{kSize.x / 2, kSize.y / 2};

inline constexpr double kLatitude = 40;
inline constexpr double kLongitude = 116.39;

/// For teams 1 to 6.
inline constexpr std::array<Vec2, 6> kStartPoints{{{32, 0}, {-32, 0}, {20, 24}, {-20, -24}, {-20, 24}, {20, -24}}};
inline constexpr std::array<Vec2, 2> kBombSites{{{-10, 14}, {-10, -14}}};
inline constexpr std::array<Vec2, 3> kCapturePoints{{{0, 0}, {0, 18}, {0, -18}}};

/// The venue picture as a PNG file, drawn on first use.
const QByteArray& Picture();

}  // namespace skirmish::venue::Grounds

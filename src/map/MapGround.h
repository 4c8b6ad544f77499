#pragma once

#include <QImage>
#include <QRectF>

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The ground of a map: a plain grid, and on it the venue's picture when there is one.
class MapGround : public BehaviorBase {
public:
    static constexpr auto kTemplate = "Map/Background/Empty.prefab";
    static constexpr float kPixelsPerMetre = 20;

    /// `origin` is the pixel, counted from the picture's bottom left, that lies on the map's origin.
    void SetPicture(const QImage& picture, Vec2 origin);
    bool HasPicture() const { return static_cast<bool>(Object().TryFind(kPictureName)); }

    /// What the picture covers, or else the grid. In metres: its x and y are the least of each.
    QRectF Extent() const { return extent; }

private:
    static constexpr auto kPictureName = "groundTex";

    void OnCreate() override;

    QRectF extent;
};

}  // namespace skirmish

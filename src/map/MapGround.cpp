/*
 * Works out in metres what the ground covers and lays the picture over it. OnCreate starts with
 * the grid, centred on the origin, and SetPicture replaces that extent when it gets an image.
 */
#include "map/MapGround.h"

#include "framework/Logger.h"
#include "platform/scene/Camera.h"
#include "platform/scene/TiledPicture.h"

namespace skirmish {

void MapGround::OnCreate() {
    const qreal side = Object().Get("side").toReal();
    extent = {-side / 2, -side / 2, side, side};
    WorldView::Instance().ShareZoomWith(*this);
}

void MapGround::SetPicture(const QImage& picture, Vec2 origin) {
    if (picture.isNull()) return;
    const QSizeF size = picture.size();
    Logger::Log("地图图片 宽度 {0},高度 {1},pivot x {2},pivot y {3}", picture.width(), picture.height(),
                origin.x / size.width(), origin.y / size.height());
    // A picture of 800 by 600 pixels with its origin at (400, 300) covers x from -20 to 20 and y
    // from -15 to 15.
    extent = {QPointF(-origin.x, -origin.y) / kPixelsPerMetre, size / kPixelsPerMetre};

    auto* tiles = new TiledPicture(picture, Object().Item());
    tiles->setObjectName(kPictureName);
    tiles->setTransformOrigin(TiledPicture::TopLeft);
    tiles->setScale(1.0 / kPixelsPerMetre);
    tiles->setPosition({extent.left(), -extent.bottom()});  // its north-west corner, in Qt's downward y
    tiles->FollowView();
    WorldView::Instance().OnChange.Add(this, [tiles] { tiles->FollowView(); });
}

}  // namespace skirmish

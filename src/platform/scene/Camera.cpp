/*
 * Fits part of the world to the canvas by scaling and moving the world item. A shown Camera passes
 * its position and size to the one WorldView through Aim and LookAt, when it appears, is resized
 * or moves along with an ancestor. Apply then sets the item's transform and fires OnChange.
 */
#include "platform/scene/Camera.h"

#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

QQuickItem* Canvas() { return Stage::Instance().Canvas().Item(); }
QQuickItem* World() { return Stage::Instance().World().Item(); }

// Qt's y runs down.
Vec2 FromQt(QPointF point) { return {static_cast<float>(point.x()), static_cast<float>(0 - point.y())}; }
QPointF ToQt(Vec2 point) { return {point.x, -point.y}; }

}  // namespace

WorldView& WorldView::Instance() { return Stage::Instance().World().GetOrAddComponent<WorldView>(); }

void WorldView::OnCreate() {
    // The scale depends on the canvas height and the middle on both sides, so a resize needs a new
    // transform.
    connect(Canvas(), &QQuickItem::widthChanged, this, Bind(this, &WorldView::Apply));
    connect(Canvas(), &QQuickItem::heightChanged, this, Bind(this, &WorldView::Apply));
    Apply();
}

void WorldView::Reset() {
    if (!camera || !camera->IsShown()) LookAt({}, kDefaultSize);
}

void WorldView::LookAt(Vec2 newCentre, float newSize) {
    // Keeps the last view when the position is not finite or the size is zero, negative or NaN;
    // the comparison is written so that NaN fails it. Apply divides by the size.
    if (!std::isfinite(newCentre.Length()) || !(newSize > 0)) return;
    centre = newCentre;
    size = newSize;
    Apply();
}

void WorldView::Apply() {
    // A canvas 1080 units high with a size of 27 gives 20 units to the metre.
    const qreal unitsPerMetre = Canvas()->height() / (2 * size);
    World()->setScale(unitsPerMetre);
    // Places the world's origin so that `centre` falls in the middle: at 20 units to the metre, a
    // centre of (3, 0) puts the origin 60 units to the left.
    World()->setPosition(Canvas()->boundingRect().center() - ToQt(centre) * unitsPerMetre);
    OnChange();
}

Vec2 WorldView::ToWorld(QPointF canvasPoint) const {
    return centre + ToWorldOffset(canvasPoint - Canvas()->boundingRect().center());
}

Vec2 WorldView::ToWorldOffset(QPointF canvasOffset) const { return FromQt(canvasOffset / World()->scale()); }

QRectF WorldView::Bounds() const {
    QRectF bounds({}, Canvas()->size() / World()->scale());
    bounds.moveCenter({centre.x, centre.y});
    return bounds;
}

void WorldView::ShareZoomWith(Component& user) {
    const auto share = [object = user.Object()] { object.Set("zoom", World()->scale()); };
    // OnChange speaks only at the next change, so the present zoom is set at once.
    share();
    OnChange.Add(&user, share);
}

void Camera::SetOrthographicSize(float newSize) {
    size = newSize;
    Aim();
}

Vec2 Camera::WorldPosition() const { return FromQt(Object().Item()->mapToItem(World(), QPointF())); }

void Camera::SetWorldPosition(Vec2 position) const {
    Object().SetPosition(FromQt(Object().Parent().Item()->mapFromItem(World(), ToQt(position))));
}

// It hears of each move rather than looking once a frame, so the view never lags behind what it rides on.
void Camera::OnShow() {
    for (auto* item = Object().Item(); item && item != World(); item = item->parentItem()) {
        for (const auto signal : {&QQuickItem::xChanged, &QQuickItem::yChanged}) {
            watched.push_back(connect(item, signal, this, [this] { Aim(); }));
        }
    }
    Aim();
}

void Camera::OnHide() {
    // Without this, each new showing would add a second set of connections.
    for (const auto& connection : std::exchange(watched, {})) disconnect(connection);
}

void Camera::Aim() {
    // A hidden camera only stores its size; OnShow applies it.
    if (!IsShown()) return;
    auto& view = WorldView::Instance();
    view.camera = this;
    view.LookAt(WorldPosition(), size);
}

}  // namespace skirmish

/*
 * Turns touch, mouse and wheel events into calls on the Gestures component that Install puts on
 * the surface. The surface is stacked directly above the world, so the siblings that follow it are
 * the interface, and a press or wheel turn over a control there is dropped. Moves and releases
 * pass unchecked, because Gestures ignores a finger whose press it was not given.
 */
#include "platform/input/GestureSurface.h"

#include "platform/input/Gestures.h"
#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

constexpr int kMouse = -1;  // touch points are numbered from 0
constexpr float kWheelNotch = 120;

// Searches an item and its descendants. A point outside an item can still hit a child that sticks
// out of it, unless the item clips; a hidden item rules out everything below it.
bool HasControlAt(const QQuickItem* item, QPointF scenePoint) {
    if (!item->isVisible()) return false;
    const bool inside = item->contains(item->mapFromScene(scenePoint));
    if (!inside && item->clip()) return false;
    // A text accepts the mouse for the sake of links, and ours have none.
    if (inside && item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText")) return true;
    return std::ranges::any_of(item->childItems(), [&](auto* child) { return HasControlAt(child, scenePoint); });
}

}  // namespace

Gestures& GestureSurface::Install() {
    auto* surface = new GestureSurface(Stage::Instance().Canvas().Item());
    surface->stackAfter(Stage::Instance().World().Item());
    surface->setAcceptTouchEvents(true);
    surface->setAcceptedMouseButtons(Qt::LeftButton);

    const SceneObject object(surface);
    object.FillParent();
    // The event handlers use this pointer unchecked, so it is set here, before control returns to
    // the event loop.
    surface->gestures = &object.AddComponent<Gestures>();
    return *surface->gestures;
}

// Qt lets some input through a control: the wheel, a press on a disabled one, a second finger on a MouseArea.
bool GestureSurface::IsUnderInterface(QPointF point) const {
    const auto layers = parentItem()->childItems();
    return std::any_of(std::ranges::find(layers, this) + 1, layers.end(),
                       [&](auto* layer) { return HasControlAt(layer, mapToScene(point)); });
}

void GestureSurface::touchEvent(QTouchEvent* event) {
    if (event->type() == QEvent::TouchCancel) return gestures->Cancel();

    // The moves of one event go over as a single batch: sent finger by finger, a two-finger drag
    // would read as several steps with a false change of spread between them.
    std::map<int, QPointF> moved;
    for (const auto& point : event->points()) {
        if (point.state() == QEventPoint::Updated) moved[point.id()] = point.position();
    }
    gestures->Move(moved);
    for (const auto& point : event->points()) {
        if (point.state() == QEventPoint::Released) gestures->Release(point.id());
        if (point.state() == QEventPoint::Pressed && !IsUnderInterface(point.position())) {
            gestures->Press(point.id(), point.position());
        }
    }
}

// Cancel reports nothing when no finger is down, so an ungrab after an ordinary release goes
// unnoticed by listeners.
void GestureSurface::touchUngrabEvent() { gestures->Cancel(); }

void GestureSurface::mousePressEvent(QMouseEvent* event) {
    if (!IsUnderInterface(event->position())) gestures->Press(kMouse, event->position());
}

void GestureSurface::mouseMoveEvent(QMouseEvent* event) { gestures->Move({{kMouse, event->position()}}); }

void GestureSurface::mouseReleaseEvent(QMouseEvent* /*event*/) { gestures->Release(kMouse); }

void GestureSurface::mouseUngrabEvent() { gestures->Cancel(); }

void GestureSurface::wheelEvent(QWheelEvent* event) {
    if (IsUnderInterface(event->position())) return;
    // Fine wheels give fractions: an angle of 60 is half a notch.
    gestures->Wheel(event->position(), static_cast<float>(event->angleDelta().y()) / kWheelNotch);
}

}  // namespace skirmish

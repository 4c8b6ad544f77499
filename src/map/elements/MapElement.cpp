/*
 * Places an element from its record and lets the operator drag it. Create loads the object and
 * hands the record to SetData; afterwards a drag moves only the object, and Export joins the
 * record with the object's place. The elements all listen for long presses, and carried marks one
 * that has been picked up.
 */
#include "map/elements/MapElement.h"

#include <QtMath>

#include "framework/Utils.h"
#include "map/GameMap.h"
#include "platform/scene/Camera.h"
#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

constexpr float kDragScale = 1.1F;

/// The turn of a quaternion about the axis that points out of the map.
float Degrees(const std::array<float, 4>& rotation) {
    // Uses z and w: with both at 0.7071 the half angle is 45 degrees, so the turn is 90.
    return qRadiansToDegrees(2 * std::atan2(rotation[2], rotation[3]));
}

}  // namespace

MapElement& MapElement::Create(const MapElementInfo& info, const SceneObject& mapRoot) {
    const SceneObject object = Utils::LoadAsset(info.FilePath(), mapRoot);
    object.SetName(info.ObjectName());
    auto& element = object.AddComponent<MapElement>();
    element.SetData(info);
    return element;
}

void MapElement::OnCreate() {
    Gestures::Instance().OnLongPress.Add(this, &MapElement::OnLongPress);
    WorldView::Instance().ShareZoomWith(*this);
}

void MapElement::SetData(const MapElementInfo& info) {
    Info = info;
    Object().SetPosition({Info.position[0], Info.position[1]});
    Object().SetRotation(Degrees(Info.rotation));
    if (Info.HasRange()) Object().Set("range", Info.range);
    SetCarried(false);
}

Json MapElement::Export() const {
    MapElementInfo placed = Info;
    // Rotation and scale stay as in Info, so the enlargement of a carried element is not stored.
    placed.position[0] = Object().Position().x;
    placed.position[1] = Object().Position().y;
    return placed.Export();
}

void MapElement::OnLongPress(const Gesture& gesture) {
    const Vec2 finger = WorldView::Instance().ToWorld(gesture.focus);
    if (gesture.state == GestureState::Began && IsTopmostAt(gesture.focus)) {
        Gestures::Instance().HoldLongPress();
        SetCarried(true);
        // Keeps the grip: an element at (5, 5) held at (4, 5) gets the offset (1, 0), and does not
        // jump under the finger.
        panOffset = Object().Position() - finger;
        DragStarted(*this);
    } else if (carried && gesture.state == GestureState::Executing) {
        Object().SetPosition(finger + panOffset);
        DragUpdated(*this);
    } else if (carried && gesture.state == GestureState::Ended) {
        SetCarried(false);
        DragEnded(*this);
    }
}

bool MapElement::Contains(QPointF canvasPoint) const {
    const QQuickItem* body = Find("Body").Item();
    return IsShown() && body->contains(body->mapFromItem(Stage::Instance().Canvas().Item(), canvasPoint));
}

bool MapElement::IsTopmostAt(QPointF canvasPoint) const {
    const MapElement* topmost = nullptr;
    for (const auto& sibling : Object().Parent().Children()) {
        const auto* element = sibling.GetComponent<MapElement>();
        // Among siblings of the same order the later one is drawn on top, so the last match wins.
        if (element && element->Contains(canvasPoint)) topmost = element;
    }
    return topmost == this;
}

void MapElement::SetCarried(bool isCarried) {
    carried = isCarried;
    // Starts from the stored scale, so repeated carrying does not add up: 2 becomes 2.2 and then 2
    // again.
    Object().SetScale(Info.scale[0] * (carried ? kDragScale : 1));
    Object().SetOrder(carried ? MapOrder::dragged : MapOrder::elem);
    Object().Set("carried", carried);
}

}  // namespace skirmish

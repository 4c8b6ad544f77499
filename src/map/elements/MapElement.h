#pragma once

#include "framework/BehaviorBase.h"
#include "map/elements/MapElementInfo.h"
#include "platform/input/Gestures.h"

namespace skirmish {

/// An element on an edited map. A long press on its child "Body" picks it up, and it follows the finger.
class MapElement : public BehaviorBase {
public:
    static MapElement& Create(const MapElementInfo& info, const SceneObject& mapRoot);

    /// The element record, with the place where it now lies.
    Json Export() const;

    MapElementInfo Info;
    Multicast<MapElement&> DragStarted;
    Multicast<MapElement&> DragUpdated;
    Multicast<MapElement&> DragEnded;

private:
    void OnCreate() override;
    void SetData(const MapElementInfo& info);
    void OnLongPress(const Gesture& gesture);
    bool Contains(QPointF canvasPoint) const;
    bool IsTopmostAt(QPointF canvasPoint) const;
    void SetCarried(bool isCarried);

    bool carried = false;
    Vec2 panOffset;
};

}  // namespace skirmish

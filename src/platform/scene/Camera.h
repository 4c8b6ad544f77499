#pragma once

#include "platform/core/Multicast.h"
#include "platform/scene/Component.h"

namespace skirmish {

/// Which part of the world fills the canvas. It keeps its last view while no camera is shown.
class WorldView : public Component {
public:
    /// Half the height of the view, in metres.
    static constexpr float kDefaultSize = 27;

    static WorldView& Instance();

    /// Shows the origin at the default size, unless a camera is shown.
    void Reset();
    Vec2 Centre() const { return centre; }

    /// The world point under a point of the canvas.
    Vec2 ToWorld(QPointF canvasPoint) const;
    /// The world offset that spans an offset on the canvas.
    Vec2 ToWorldOffset(QPointF canvasOffset) const;
    /// What the canvas shows, in metres: its x and y are the least of each.
    QRectF Bounds() const;

    /// Keeps the property "zoom" of the component's object at the canvas units to the metre, for what must keep its
    /// size on the screen.
    void ShareZoomWith(Component& user);

    Multicast<> OnChange;

private:
    friend class Camera;

    void OnCreate() override;
    void LookAt(Vec2 centre, float size);
    void Apply();

    Weak<Component> camera;  // the one that aimed it last
    Vec2 centre;
    float size = kDefaultSize;
};

/// An orthographic camera. While it is shown the view is centred on its object, which may lie anywhere below the
/// world: as the child of an avatar it follows that avatar.
class Camera : public Component {
public:
    /// Half the height of the view, in metres.
    float OrthographicSize() const { return size; }
    void SetOrthographicSize(float newSize);

    Vec2 WorldPosition() const;
    void SetWorldPosition(Vec2 position) const;

    Vec2 ScreenToWorldPoint(QPointF canvasPoint) const { return WorldView::Instance().ToWorld(canvasPoint); }

private:
    void OnShow() override;
    void OnHide() override;
    void Aim();

    float size = WorldView::kDefaultSize;
    std::vector<QMetaObject::Connection> watched;
};

}  // namespace skirmish

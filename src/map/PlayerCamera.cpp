/*
 * Turns pinches and pans into the size and position of a camera, and lets a flick glide out. A pan
 * moves the camera at once; its end leaves a velocity, which Step spends frame by frame together
 * with the pull back to the map's area. Wake starts that stepping after a flick or a change of the
 * view, and Step stops it when the speed is gone.
 */
#include "map/PlayerCamera.h"

#include "framework/Logger.h"
#include "map/GameMapManager.h"

namespace skirmish {
namespace {

constexpr float kMinSize = 1;
constexpr float kDampening = 0.8F;  // for each frame
constexpr float kRestSpeed = 0.01F;

/// The move along one axis that brings a view which has left the area back to its edge.
float WayBack(qreal viewMin, qreal viewMax, qreal areaMin, qreal areaMax) {
    // A view from 30 to 50 and an area from -20 to 20 give -10, so the view ends at 20 to 40, just
    // touching the area. A view that still overlaps the area gives 0.
    return static_cast<float>(std::min(0.0, areaMax - viewMin) + std::max(0.0, areaMin - viewMax));
}

}  // namespace

void CameraZoom::OnCreate() {
    camera = &Object().GetOrAddComponent<Camera>();
    WorldView::Instance().OnChange.Add(this, &CameraZoom::Wake);
}

void CameraZoom::OnShow() {
    camera->SetOrthographicSize(WorldView::kDefaultSize);
    Logger::Log("设置Camera 大小 {}", camera->OrthographicSize());
    if (!GameMapManager::Instance().GetVisibleArea()) Logger::Log("VisibleArea is null init");

    Logger::Log("add camera zoom");
    gestures = &Gestures::Instance();
    gestures->OnPinch.Add(this, &CameraZoom::OnPinch);
    gestures->OnPan.Add(this, &CameraZoom::OnPan);
}

void CameraZoom::OnHide() {
    motion.Stop();
    velocity = {};
    if (!gestures) return;
    Logger::Log("remove camera zoom");
    gestures->OnPinch.Remove(this);
    gestures->OnPan.Remove(this);
}

void CameraZoom::OnPinch(const Gesture& gesture) {
    if (gesture.state != GestureState::Executing || gesture.multiplier == 1) return;
    // A multiplier of 1.1 shrinks the size to 0.9 of itself, which zooms in. The clamp also
    // catches multipliers of 2 and more, whose result is not positive.
    const float size = (2 - gesture.multiplier) * camera->OrthographicSize();
    camera->SetOrthographicSize(std::clamp(size, kMinSize, orthographicMaxSize));
}

void CameraZoom::OnPan(const Gesture& gesture) {
    const auto& view = WorldView::Instance();
    if (gesture.state == GestureState::Executing) {
        camera->SetWorldPosition(camera->WorldPosition() - view.ToWorldOffset(gesture.delta));
    } else if (gesture.state == GestureState::Ended) {
        velocity = view.ToWorldOffset(-gesture.velocity);
        Wake();
    }
}

void CameraZoom::Wake() {
    if (IsShown() && !motion.IsRunning()) motion.Every(Phase::LateFrame, [this](float dt) { Step(dt); });
}

void CameraZoom::Step(float dt) {
    if (const auto area = GameMapManager::Instance().GetVisibleArea()) {
        const QRectF view = WorldView::Instance().Bounds();
        const Vec2 move = velocity * dt + Vec2{WayBack(view.left(), view.right(), area->left(), area->right()),
                                               WayBack(view.top(), view.bottom(), area->top(), area->bottom())};
        if (move != Vec2{}) camera->SetWorldPosition(camera->WorldPosition() + move);
    } else {
        Logger::Log("VisibleArea is null");
    }
    // The factor applies per frame, not per second: a speed of 10 falls below 0.01 after 31
    // frames.
    velocity = velocity * kDampening;
    if (velocity.Length() >= kRestSpeed) return;
    velocity = {};
    motion.Stop();
}

}  // namespace skirmish

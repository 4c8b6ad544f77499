#pragma once

#include "framework/BehaviorBase.h"
#include "platform/input/Gestures.h"
#include "platform/scene/Camera.h"

namespace skirmish {

/// The player's hold on a camera: pinch to zoom, drag to pan, flick to glide. It keeps the map's area in sight.
///
/// It adds the Camera to its object. On an avatar that is the child "Camera", which `SetPosition({})` re-centres.
class CameraZoom : public BehaviorBase {
public:
    Camera& GetCamera() const { return *camera; }

    float orthographicMaxSize = 55;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

    void OnPinch(const Gesture& gesture);
    void OnPan(const Gesture& gesture);
    void Wake();
    void Step(float dt);

    Camera* camera = nullptr;
    Weak<Gestures> gestures;
    Vec2 velocity;
    Timer motion{this};
};

}  // namespace skirmish

#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The shrinking safe circle. The server places the current circle and its target, and starts and stops the shrink;
/// the phone moves the one toward the other. Add it to a copy of "Prefabs/GameItems/gamecircle.prefab".
class GameCircle : public BehaviorBase {
public:
    /// Takes the room's circle settings.
    void SetData(const Json& settings);
    /// Takes the area origin in metres. The server measures circle centres from the corner of the venue picture.
    void SetOffset(float x, float y) { offset = {-x, -y}; }

    SceneObject circleCur;   ///< the target; its scale is its radius
    SceneObject circleLast;  ///< the current circle, likewise

private:
    void OnCreate() override;
    void OnCircleNotify(const Json& push);
    void OnCircleState(const Json& push);
    void Shrink(float dt);

    float zoomSpeed = 0;
    int intervalSecond = 300;
    Vec2 offset;
    Timer shrinking{this};
};

}  // namespace skirmish

#pragma once

#include <numbers>

#include "framework/Utils.h"
#include "framework/demo/Demos.h"
#include "platform/physics/TriggerBody.h"
#include "platform/scene/Stage.h"

namespace skirmish {

/// Puts a template of UI/Prefabs/Demo over the whole screen.
inline SceneObject OpenDemo(const std::string& name) {
    return Utils::LoadAsset("UI/Prefabs/Demo/" + name + ".prefab", Stage::Instance().Canvas());
}

/// A body that swings through the trigger twice in four seconds.
class SwingingBall : public BehaviorBase {
public:
    static void Open() {
        const SceneObject demo = OpenDemo("Collider");
        demo.Find("Trigger").AddComponent<TestCollider>();
        demo.Find("Ball").AddComponent<SwingingBall>();
    }

private:
    void OnCreate() override {
        Object().SetPosition({3, 0});
        Object().AddComponent<TriggerBody>(0.25F, 1);
        EveryFrame([this, time = 0.0F](float dt) mutable {
            time += dt;
            Object().SetPosition({3 * std::cos(time * std::numbers::pi_v<float> / 2), 0});
        });
    }
};

}  // namespace skirmish

#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The on-screen stick, for a finger or the mouse. While it is shown it steers the local avatar.
///
/// Add it to a copy of its template, which may be given any size.
class Joystick : public BehaviorBase {
public:
    static constexpr auto kTemplate = "Joystick/Joystick.prefab";

    /// Centres the knob.
    void Reset();

    /// Called on every frame of a drag. The amount has a length of at most 1, and y points up.
    std::function<void(Vec2 amount, float dt)> onMove;

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;
    void OnDrag();

    Vec2 amount;
    Timer drag{this};
};

}  // namespace skirmish

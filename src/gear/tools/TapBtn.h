#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// Turns a press on its object, the player's head icon, into a simulated shot at the nearest enemy.
class TapBtn : public BehaviorBase {
private:
    void OnCreate() override;
    void OnHide() override { OnRelease(); }

    void OnLongPress();
    void OnRelease();

    Timer longPress{this};
};

}  // namespace skirmish

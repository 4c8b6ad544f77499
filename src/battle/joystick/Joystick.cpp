/*
 * Turns the knob's deflection into onMove calls, one a frame. Showing the stick registers it with
 * PlayerControllerManager, which supplies onMove; hiding it takes that away and centres the knob.
 */
#include "battle/joystick/Joystick.h"

#include "battle/joystick/PlayerControllerManager.h"

namespace skirmish {
namespace {
/// A thumb that only rests on the knob moves nobody.
constexpr float kDeadZone = 0.1F;
}  // namespace

void Joystick::OnCreate() { Control(Object()).On("amountChanged()", this, &Joystick::OnDrag); }

void Joystick::OnShow() { PlayerControllerManager::Instance().RegisterJoystick(this); }

void Joystick::OnHide() {
    PlayerControllerManager::Instance().UnRegisterJoystick();
    Reset();
}

void Joystick::Reset() { Object().Set("amount", QPointF()); }

void Joystick::OnDrag() {
    const QPointF deflection = Object().Get("amount").toPointF();
    amount = {static_cast<float>(deflection.x()), static_cast<float>(deflection.y())};
    if (amount.Length() < kDeadZone) {
        drag.Stop();
    } else if (!drag.IsRunning()) {
        // Started once for a drag. The callback reads amount afresh, so a thumb held still keeps
        // the avatar moving although no further change is signalled.
        drag.Every(Phase::Frame, [this](float dt) {
            if (onMove) onMove(amount, dt);
        });
    }
}

}  // namespace skirmish

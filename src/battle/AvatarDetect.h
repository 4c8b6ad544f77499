#pragma once

#include "framework/BehaviorBase.h"
#include "platform/physics/TriggerVolume.h"

namespace skirmish {

class PlayerComponent;

/// The layers of the avatars' trigger bodies.
namespace AvatarLayer {
inline constexpr TriggerLayers Local = 1;
inline constexpr TriggerLayers Remote = 2;
}  // namespace AvatarLayer

/// A component that hears of the local avatar coming into, staying in and leaving a region around its object.
/// Other avatars are each their own phone's business.
class AvatarDetect : public BehaviorBase {
protected:
    explicit AvatarDetect(TriggerShape shape, bool moves = false) : settings{shape, AvatarLayer::Local, moves} {}

    virtual void OnEnter(PlayerComponent& player) { OnStay(player); }
    virtual void OnStay(PlayerComponent&) {}
    virtual void OnExit(PlayerComponent&) {}

private:
    void OnShow() final;
    void OnHide() final { volume.Stop(); }

    TriggerVolume::Settings settings;
    TriggerVolume volume{this};
};

}  // namespace skirmish

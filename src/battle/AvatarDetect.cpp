#include "battle/AvatarDetect.h"

#include "battle/PlayerComponent.h"

namespace skirmish {

void AvatarDetect::OnShow() {
    volume.Start(settings, [this](TriggerEvent event, TriggerBody& body) {
        auto* player = body.Object().GetComponent<PlayerComponent>();
        if (!player) return;
        switch (event) {
            case TriggerEvent::Enter: return OnEnter(*player);
            case TriggerEvent::Stay: return OnStay(*player);
            case TriggerEvent::Exit: return OnExit(*player);
        }
    });
}

}  // namespace skirmish

#include "battle/AvatarDetect.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"

namespace skirmish {

void AvatarDetect::OnShow() {
    volume.Start(settings, [this](TriggerEvent event, TriggerBody& body) {
        // Not looked up among the body's components: every item in view comes here on every step.
        auto* player = PlayerManager::Instance().localPlayerComponent.Get();
        if (!player || player->collider2D != &body) return;
        switch (event) {
            case TriggerEvent::Enter: return OnEnter(*player);
            case TriggerEvent::Stay: return OnStay(*player);
            case TriggerEvent::Exit: return OnExit(*player);
        }
    });
}

}  // namespace skirmish

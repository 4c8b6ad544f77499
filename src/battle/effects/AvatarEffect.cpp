/*
 * Helpers shared by the timed effects; the blood goes out as its present value, not as a change,
 * so a repeated report does no harm to the sum.
 */
#include "battle/effects/AvatarEffect.h"

#include "battle/PlayerManager.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

bool AvatarEffect::IsInMatch() {
    return PlayerManager::Instance().isInGameScene && PlayerManager::Instance().curRoomInfo;
}

void AvatarEffect::ReportBlood() const {
    NetManager::Instance().Send(Routes::updateBlood, {{"blood", Player().blood}});
}

}  // namespace skirmish

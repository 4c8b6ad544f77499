/*
 * Heals the avatar in one-second shares until a target fraction of full blood or the duration is
 * reached.
 */
#include "battle/items/kinds/AidPacket.h"

#include "battle/PlayerManager.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {

std::unique_ptr<GameItemBase> AidPacketGameItemInfo::CreateGameItem() {
    return std::make_unique<AidPacketGameItem>(shared_from_this());
}

void AidPacketComponent::OnCreate() {
    const auto& room = PlayerManager::Instance().curRoomInfo;
    if (!room) throw std::runtime_error("there is no room to say what full blood is");
    bloodTotal = static_cast<float>(room->gameConfig_blood);
    needAddBlood = bloodTotal - static_cast<float>(Player().blood);
    // Starts the timer, so the totals that Step uses must be set before it.
    SupplyEffect::OnCreate();
}

bool AidPacketComponent::Step() {
    const auto blood = static_cast<float>(Player().blood);
    // The test for a zero total comes first because the next one divides by it.
    if (bloodTotal <= 0 || blood / bloodTotal >= targetValue || sharesGiven >= totalDuration) return false;
    // With full blood 100, blood 40, target 0.75 and duration 10, a share is 60 / 10 = 6. Five
    // shares reach 70, and the sixth is cut to 5 by the ceiling of 75.
    Player().AddBlood(Share(needAddBlood / totalDuration, Ceiling() - blood));
    return true;
}

}  // namespace skirmish

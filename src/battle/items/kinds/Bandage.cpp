/*
 * Hands out a bandage's blood in whole shares until the amount or the duration is used up.
 */
#include "battle/items/kinds/Bandage.h"

namespace skirmish {

std::unique_ptr<GameItemBase> BandageGameItemInfo::CreateGameItem() {
    return std::make_unique<BandageGameItem>(shared_from_this());
}

bool BandageComponent::Step() {
    // Stands before the division, so a duration of 0 ends the effect instead of dividing.
    if (left <= 0 || sharesGiven >= totalDuration) return false;
    const int share = Share(totalValue / totalDuration, left);
    left -= static_cast<float>(share);
    Player().AddBlood(share);
    return true;
}

}  // namespace skirmish

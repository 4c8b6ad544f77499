#include "battle/items/SupplyEffects.h"

#include <algorithm>

#include "battle/PlayerManager.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {

namespace {

/// The whole part of the smaller amount. Both come from the server, so it is kept within what an int can add.
int Share(float perSecond, float left) { return static_cast<int>(std::clamp(std::min(perSecond, left), -1e6F, 1e6F)); }

}  // namespace

void SupplyEffect::OnCreate() {
    everySecond.Repeat(0, 1, [this] {
        if (!Step()) Remove();
        ++sharesGiven;
    });
}

bool BandageComponent::Step() {
    if (left <= 0 || sharesGiven >= totalDuration) return false;
    const int share = Share(totalValue / totalDuration, left);
    left -= static_cast<float>(share);
    Player().AddBlood(share);
    return true;
}

void AidPacketComponent::OnCreate() {
    const auto& room = PlayerManager::Instance().curRoomInfo;
    if (!room) throw std::runtime_error("there is no room to say what full blood is");
    bloodTotal = static_cast<float>(room->gameConfig_blood);
    needAddBlood = bloodTotal - static_cast<float>(Player().blood);
    SupplyEffect::OnCreate();
}

bool AidPacketComponent::Step() {
    const auto blood = static_cast<float>(Player().blood);
    if (bloodTotal <= 0 || blood / bloodTotal >= targetValue || sharesGiven >= totalDuration) return false;
    Player().AddBlood(Share(needAddBlood / totalDuration, Ceiling() - blood));
    return true;
}

bool SignalBatteryComponent::Step() {
    // It has no time limit, so a share of nothing is its end.
    const int share = Share(deltaValue, left);
    if (share <= 0) return false;
    left -= static_cast<float>(share);
    Player().AddSignal(share);
    return true;
}

}  // namespace skirmish

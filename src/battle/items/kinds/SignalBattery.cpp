#include "battle/items/kinds/SignalBattery.h"

#include "framework/Utils.h"

namespace skirmish {

void SignalBatteryGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    time = Utils::GetJsonFloat(record, "time");
    signal = Utils::GetJsonFloat(record, "signal");
}

std::unique_ptr<GameItemBase> SignalBatteryGameItemInfo::CreateGameItem() {
    return std::make_unique<SignalBatteryGameItem>(shared_from_this());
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

#include "battle/items/Supplies.h"

#include "battle/items/SupplyEffects.h"
#include "framework/Utils.h"

namespace skirmish {

namespace {

/// Every use adds an effect of its own to the avatar, which outlasts the item.
template <class Info, class Effect>
class SupplyGameItem : public GameItemBase {
public:
    using GameItemBase::GameItemBase;

    void Used() override { owner->Object().template AddComponent<Effect>(InfoAs<Info>()); }
};

using BandageGameItem = SupplyGameItem<HealingGameItemInfo, BandageComponent>;
using AidPacketGameItem = SupplyGameItem<HealingGameItemInfo, AidPacketComponent>;
using MedicalKitGameItem = SupplyGameItem<HealingGameItemInfo, MedicalKitComponent>;
using SignalBatteryGameItem = SupplyGameItem<SignalBatteryGameItemInfo, SignalBatteryComponent>;

}  // namespace

void HealingGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    duration = Utils::GetJsonFloat(record, "duration");
    value = Utils::GetJsonFloat(record, "value");
}

void SignalBatteryGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    time = Utils::GetJsonFloat(record, "time");
    signal = Utils::GetJsonFloat(record, "signal");
}

std::unique_ptr<GameItemBase> BandageGameItemInfo::CreateGameItem() {
    return std::make_unique<BandageGameItem>(shared_from_this());
}

std::unique_ptr<GameItemBase> AidPacketGameItemInfo::CreateGameItem() {
    return std::make_unique<AidPacketGameItem>(shared_from_this());
}

std::unique_ptr<GameItemBase> MedicalKitGameItemInfo::CreateGameItem() {
    return std::make_unique<MedicalKitGameItem>(shared_from_this());
}

std::unique_ptr<GameItemBase> SignalBatteryGameItemInfo::CreateGameItem() {
    return std::make_unique<SignalBatteryGameItem>(shared_from_this());
}

}  // namespace skirmish

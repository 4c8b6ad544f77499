#pragma once

#include "battle/items/kinds/AidPacket.h"

namespace skirmish {

/// As the aid packet, but its last share may carry the blood past the fraction.
class MedicalKitGameItemInfo : public HealingGameItemInfo {
public:
    std::unique_ptr<GameItemBase> CreateGameItem() override;
};

class MedicalKitComponent : public AidPacketComponent {
public:
    using AidPacketComponent::AidPacketComponent;

private:
    float Ceiling() const override { return bloodTotal; }
};

using MedicalKitGameItem = SupplyGameItem<HealingGameItemInfo, MedicalKitComponent>;
using MedicalKitMapItem = MapItemBase;

}  // namespace skirmish

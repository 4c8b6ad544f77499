#pragma once

#include "battle/PlayerComponent.h"
#include "battle/items/GameItemBase.h"
#include "battle/items/MapItemBase.h"

namespace skirmish {

// What restores blood or signal over time. On the map these are plain items.

/// The record of a bandage, an aid packet or a medical kit. What `value` means is the kind's.
class HealingGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;

    float value = 0;
    float duration = 0;  ///< seconds
};

/// Every use adds an effect of its own to the avatar, which outlasts the item.
template <class Info, class Effect>
class SupplyGameItem : public GameItemBase {
public:
    using GameItemBase::GameItemBase;

    void Used() override { owner->Object().template AddComponent<Effect>(InfoAs<Info>()); }
};

}  // namespace skirmish

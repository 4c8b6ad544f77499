#pragma once

#include "battle/items/GameItemBase.h"
#include "battle/items/ItemDetect.h"

namespace skirmish {

// What helmets, armour, bags and clips share as items. What is worn is a component of the avatar; see battle/worn/.

/// The record of a piece that can be worn.
class WornGameItemInfo : public GameItemBaseInfo {
public:
    /// What decides whether it is as good as the worn piece.
    virtual int Grade() const = 0;
};

/// A helmet or an armour vest.
class ProtectionGameItemInfo : public WornGameItemInfo {
public:
    void SetData(const Json& record) override;
    int Grade() const override { return level; }

    int level = 0;
    float defense = 0.5F;
    int endurance = 100;
};

/// Walking onto it equips it when it is at least as good as the worn piece; a weaker one goes to the pick list.
class WornItemOpDetect : public ItemOpDetect {
public:
    using ItemOpDetect::ItemOpDetect;

private:
    void OnEnter(PlayerComponent& player) override;
    void OnStay(PlayerComponent& player) override;
};

class WornMapItem : public MapItemBase {
    void SetOpDetect() override;
};

}  // namespace skirmish

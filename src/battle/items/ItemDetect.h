#pragma once

#include "battle/AvatarDetect.h"
#include "battle/items/ItemRange.h"
#include "battle/items/MapItemBase.h"

namespace skirmish {

/// Watches one range around a map item. It is a component of the item's own object.
class ItemDetect : public AvatarDetect {
protected:
    ItemDetect(MapItemBase& item, float range, bool moves = false)
        : AvatarDetect(TriggerShape::Circle(range), moves), itemBase(item) {}

    MapItemBase& itemBase;
};

/// Shows a lying item while the player is in view range. The player's own items stay shown.
class ItemViewDetect : public ItemDetect {
public:
    explicit ItemViewDetect(MapItemBase& item) : ItemDetect(item, ItemRange::view) {}

protected:
    /// Whether an armed item shows to a player who comes into view range.
    virtual bool ShowsWhenArmed() const { return IsOwn(); }
    virtual bool StaysShown() const { return IsOwn(); }

private:
    void OnStay(PlayerComponent& player) override;
    void OnExit(PlayerComponent& player) override;
    bool IsOwn() const;
};

/// Shows a marker to everyone in view range, whatever its state, and without a notice.
class MarkerViewDetect : public ItemDetect {
public:
    explicit MarkerViewDetect(MapItemBase& item, bool moves = false) : ItemDetect(item, ItemRange::view, moves) {}

private:
    void OnStay(PlayerComponent&) override { itemBase.Show(true); }
    void OnExit(PlayerComponent&) override { itemBase.Show(false); }
};

/// Keeps an item in the player's list of what is within reach, which the pick list mirrors.
class ItemOpDetect : public ItemDetect {
public:
    explicit ItemOpDetect(MapItemBase& item) : ItemDetect(item, ItemRange::op) {}

protected:
    void OnEnter(PlayerComponent& player) override;
    void OnStay(PlayerComponent& player) override;
    void OnExit(PlayerComponent& player) override;
    /// Lists the item, and tells the pick list when it can be picked.
    void Offer(PlayerComponent& player) const;
};

/// The range in which standing on an item sets it off. Only the mine has rules for it, so no other kind adds one.
class ItemTriggerDetect : public ItemDetect {
public:
    explicit ItemTriggerDetect(MapItemBase& item) : ItemDetect(item, ItemRange::trigger) {}
};

}  // namespace skirmish

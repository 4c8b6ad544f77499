#pragma once

#include "battle/items/WornGear.h"

namespace skirmish {

/// A bag on the map. Worn, it is a PlayerBag.
class BagGameItemInfo : public WornGameItemInfo {
public:
    void SetData(const Json& record) override;
    int Grade() const override { return level; }

    int level = 0;
    int capacity = 100;
};

using BagMapItem = WornMapItem;

}  // namespace skirmish

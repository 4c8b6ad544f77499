#pragma once

#include "battle/items/WornGear.h"

namespace skirmish {

/// A clip on the map. Loaded, it is the PlayerClip; a better grade is loaded at once.
class ClipGameItemInfo : public WornGameItemInfo {
public:
    void SetData(const Json& record) override;
    int Grade() const override { return itemType; }

    int itemType = 0;
    float time = 0.4F;
    int capacity = 150;
    int bulletNum = 0;
};

using ClipMapItem = WornMapItem;

}  // namespace skirmish

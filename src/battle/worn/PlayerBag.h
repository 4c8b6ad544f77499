#pragma once

#include "battle/worn/PlayerItemBase.h"

namespace skirmish {

/// The worn bag. What it holds is the avatar's Inventory.
class PlayerBag : public PlayerItemBase {
public:
    PlayerBag() { name = "1级包"; }  // before the server has said otherwise

    void SetData(const Json& record) override;

    int level = 0;
    int capacity = 100;
};

}  // namespace skirmish

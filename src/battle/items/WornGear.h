#pragma once

#include "battle/items/MapItemBase.h"

namespace skirmish {

// Helmets, armour, bags and clips as items. What is worn is a component of the avatar; see battle/worn/.

/// The record of a piece that can be worn.
class WornGameItemInfo : public GameItemBaseInfo {
public:
    /// What decides whether it is as good as the worn piece.
    virtual int Grade() const = 0;
};

class ProtectionGameItemInfo : public WornGameItemInfo {
public:
    void SetData(const Json& record) override;
    int Grade() const override { return level; }

    int level = 0;
    float defense = 0.5F;
    int endurance = 100;
};

class BagGameItemInfo : public WornGameItemInfo {
public:
    void SetData(const Json& record) override;
    int Grade() const override { return level; }

    int level = 0;
    int capacity = 100;
};

class ClipGameItemInfo : public WornGameItemInfo {
public:
    void SetData(const Json& record) override;
    int Grade() const override { return itemType; }

    int itemType = 0;
    float time = 0.4F;
    int capacity = 150;
    int bulletNum = 0;
};

/// Walking onto it equips it when it is at least as good as the worn piece; a weaker one goes to the pick list.
class WornMapItem : public MapItemBase {
    void SetOpDetect() override;
};

using HelmetGameItemInfo = ProtectionGameItemInfo;
using ArmorGameItemInfo = ProtectionGameItemInfo;
using HelmetMapItem = WornMapItem;
using ArmorMapItem = WornMapItem;
using BagMapItem = WornMapItem;
using ClipMapItem = WornMapItem;

}  // namespace skirmish

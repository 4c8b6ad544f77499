#pragma once

#include "battle/items/GameItemBase.h"
#include "battle/items/MapItemBase.h"

namespace skirmish {

// What restores blood or signal over time. On the map these are plain items.

class HealingGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;

    float value = 0;
    float duration = 0;  ///< seconds
};

/// Its `value` is the blood that it gives in all.
class BandageGameItemInfo : public HealingGameItemInfo {
public:
    std::unique_ptr<GameItemBase> CreateGameItem() override;
};

/// Its `value` is the fraction of full blood that it heals up to.
class AidPacketGameItemInfo : public HealingGameItemInfo {
public:
    std::unique_ptr<GameItemBase> CreateGameItem() override;
};

/// As the aid packet, but its last share may carry the blood past the fraction.
class MedicalKitGameItemInfo : public HealingGameItemInfo {
public:
    std::unique_ptr<GameItemBase> CreateGameItem() override;
};

class SignalBatteryGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;
    std::unique_ptr<GameItemBase> CreateGameItem() override;

    float time = 0;  ///< seconds
    float signal = 0;
};

/// The signal gun's effect is the server's alone.
using SignalGunGameItemInfo = GameItemBaseInfo;

using BandageMapItem = MapItemBase;
using AidPacketMapItem = MapItemBase;
using MedicalKitMapItem = MapItemBase;
using SignalBatteryMapItem = MapItemBase;
using SignalGunMapItem = MapItemBase;

}  // namespace skirmish

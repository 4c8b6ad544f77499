#pragma once

#include "battle/items/MapItemBase.h"

namespace skirmish {

class AirDropPointGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override { ReadIdentity(record); }
};

class AirPlaneGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;

    Vec2 targetPos;
    std::string targetId;  ///< the landing point's
    Json cargoData;        ///< ordinary item records
};

/// What the landing point and the plane share: neither can be picked, and both vanish for good with the drop.
class AirDropMapItem : public MapItemBase {
public:
    void Show(bool isShow) override { icon.SetActive(isShow && !isDone); }
    void Finish();

private:
    void SetViewDetect() override;
    void SetOpDetect() override {}

    bool isDone = false;
};

using AirDropPointMapItem = AirDropMapItem;

/// Waits, flies straight to the landing point and drops its cargo. Its timers end with it, and so with its map.
class AirPlaneMapItem : public AirDropMapItem {
public:
    void SetInfo(std::shared_ptr<GameItemBaseInfo> record) override;

private:
    void SetViewDetect() override;
    void Fly();
    void Drop();

    Timer flight{this};
};

}  // namespace skirmish

#pragma once

#include "battle/items/AirDrop.h"

namespace skirmish {

class AirPlaneGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;

    Vec2 targetPos;
    std::string targetId;  ///< the landing point's
    Json cargoData;        ///< ordinary item records
};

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

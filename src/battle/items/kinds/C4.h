#pragma once

#include "battle/items/MapItemBase.h"

namespace skirmish {

class C4GameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;
    std::unique_ptr<GameItemBase> CreateGameItem() override;

    float radius = 0;
    float hurt = 0;
    float useTime = 0;   ///< the hold to plant it, and to defuse it
    float lifeTime = 0;  ///< the fuse
};

/// The bomb, lying or planted. Everyone in view range sees it, and a completed hold defuses it.
class C4MapItem : public MapItemBase {
public:
    void UseProgressDone() override;
    void CheckRange() override;

private:
    void SetViewDetect() override;
};

}  // namespace skirmish

#pragma once

#include "battle/items/MapItemBase.h"

namespace skirmish {

class BulletArrayGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;

    float hurt = 0;
};

/// An ammunition pile. Walking over it asks for it, once.
class BulletArrayMapItem : public MapItemBase {
    void SetOpDetect() override;
};

}  // namespace skirmish

#pragma once

#include "battle/items/MapItemBase.h"

namespace skirmish {

class RealiveCardGameItemInfo : public GameItemBaseInfo {
public:
    void SetData(const Json& record) override;

    float life = 10;       ///< how long the rescue must be held
    std::string targetId;  ///< the player who is down
    int targetGroup = 0;
};

/// The marker of a player who waits for a rescue. It cannot be picked; a team-mate holds the revive button on it.
class RealiveCardMapItem : public MapItemBase {
public:
    void Used() override;
    void UseProgressDone() override { Used(); }

private:
    void SetViewDetect() override;
    void SetOpDetect() override;
};

}  // namespace skirmish

#pragma once

#include "framework/BehaviorBase.h"
#include "map/GameMapInfo.h"

namespace skirmish {

/// One stored map in the list.
class MapInfoCell : public BehaviorBase {
public:
    void SetData(GameMapInfo info);

private:
    void OnCreate() override;
    void OnEdit() const;
    void OnDelete();
    Task<> DeleteConfirm();

    GameMapInfo data;
};

}  // namespace skirmish

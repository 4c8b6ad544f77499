#pragma once

#include "framework/BehaviorBase.h"
#include "framework/ui/RowList.h"

namespace skirmish {

class ItemStateCell;

/// The strip of timed things that matter to everyone: capture points and planted bombs, one row for each id.
class ItemStatePanel : public BehaviorBase {
private:
    void OnCreate() override;
    void OnStayPointState(int state, int index, const Json& record);
    void OnItemStateAdd(ITEM_TYPE kind, const Json& record);
    void OnItemStateRemove(const std::string& id);

    /// The new row takes over from one of the same id.
    void Register(ItemStateCell* cell);

    RowList rows;
    std::map<std::string, ItemStateCell*> itemCells;
};

}  // namespace skirmish

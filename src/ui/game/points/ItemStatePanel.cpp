/*
 * Turns capture point and bomb events into rows, with a map from id to row for finding them again.
 * Opening or planting adds a row through Register, closing updates the row in place, and a remove
 * event destroys it.
 */
#include "ui/game/points/ItemStatePanel.h"

#include "battle/points/StayPoint.h"
#include "framework/Logger.h"
#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"
#include "ui/game/points/ItemStateCell.h"

namespace skirmish {

void ItemStatePanel::OnCreate() {
    rows = RowList(Find("Scroll View/Viewport/Content"), "UI/Prefabs/Game/StayPointCell.prefab");
    Subscribe(NetEvents::OnStayPointState, Group::UI, &ItemStatePanel::OnStayPointState);
    Subscribe(UIEvents::OnItemStateAdd, Group::UI, &ItemStatePanel::OnItemStateAdd);
    Subscribe(UIEvents::OnItemStateRemove, Group::UI, &ItemStatePanel::OnItemStateRemove);
}

void ItemStatePanel::OnStayPointState(int state, int index, const Json& record) {
    SetActive(true);
    const auto known = itemCells.find(Utils::GetJsonString(record, "id"));
    if (known != itemCells.end()) {
        Logger::Log("state cell  : {} -- {} -- {}", state, known->first, JsonText(record));
        // The map also holds bomb rows, for which the cast gives null. On closing, index carries
        // the team that took the point.
        auto* point = dynamic_cast<StayPointStateCell*>(known->second);
        if (point && state == StayPoint::kClosed) point->Close(index);
    }
    if (state == StayPoint::kOpen) Register(rows.Add<StayPointStateCell>(record));
}

void ItemStatePanel::OnItemStateAdd(ITEM_TYPE kind, const Json& record) {
    if (kind == ITEM_TYPE::C4) Register(rows.Add<C4StateCell>(record));
}

void ItemStatePanel::OnItemStateRemove(const std::string& id) {
    // The entry leaves the map before its object is destroyed, so no dead pointer stays behind; an
    // unknown id does nothing.
    if (const auto entry = itemCells.extract(id)) entry.mapped()->Object().Destroy();
}

void ItemStatePanel::Register(ItemStateCell* cell) {
    if (!cell) return;
    // Must precede the insertion, or it would destroy the new row.
    OnItemStateRemove(cell->id);
    itemCells[cell->id] = cell;
}

}  // namespace skirmish

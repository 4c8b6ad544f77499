#pragma once

#include "framework/ui/RecyclingList.h"
#include "ui/game/items/ItemRow.h"

namespace skirmish {

struct ItemCellViewData {
    std::shared_ptr<GameItemBaseInfo> info;
    int cellIndex = 0;  ///< from 1

    bool operator==(const ItemCellViewData&) const = default;
};

/// A row of the pick list. A tap asks the server for the item.
class ItemCellView : public ItemRow {
public:
    void SetData(const ItemCellViewData& data);

private:
    void OnClick() override;
};

using ItemListScrollerController = RecyclingList<ItemCellView, ItemCellViewData>;

/// The pick list: it mirrors the items within the local player's reach, and shows only while there are some.
class ItemListPanel : public BehaviorBase {
private:
    void OnCreate() override;
    void OnMapItemRange(const std::shared_ptr<GameItemBaseInfo>&, bool) { Rebuild(); }
    void OnPickItem(const Json&) { Rebuild(); }
    void Rebuild();

    ItemListScrollerController* controller = nullptr;
};

}  // namespace skirmish

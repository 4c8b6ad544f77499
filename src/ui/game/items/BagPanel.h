#pragma once

#include "framework/ui/RecyclingList.h"
#include "ui/game/items/ItemRow.h"

namespace skirmish {

struct BagCellViewData {
    std::shared_ptr<GameItemBaseInfo> info;
    bool isSelected = false;
};

/// A row of the bag. A tap selects its item.
class BagItemCellView : public ItemRow {
public:
    void SetData(const BagCellViewData& data);

private:
    void OnClick() override;
};

using BagScrollerController = RecyclingList<BagItemCellView, BagCellViewData>;

/// Lists what the local player carries, and asks the server to equip, use or drop the selected item.
/// The list changes only when the server's pushes have changed the bag.
class BagPanel : public BehaviorBase {
public:
    /// Opens it, or closes it when it is open.
    void Show();

private:
    using Record = std::shared_ptr<GameItemBaseInfo>;

    void OnCreate() override;
    void OnBagAdd(const Record&);
    void OnBagRemove(const Record&);
    void OnUse();
    void OnDrop();
    void OnReply(const Json&) { Reload(); }

    void Reload();
    /// The action bar shows exactly while something is selected.
    void Select(const Record& item);
    Record TakeSelection();

    BagScrollerController* controller = nullptr;
    Record curSelectItem;
};

}  // namespace skirmish

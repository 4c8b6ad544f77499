/*
 * Keeps the bag list in step with the local player's inventory and sends requests for the item
 * chosen in it. A tap on a row travels over the bus to Select, which holds the choice and redraws;
 * the buttons take that choice, clear it and send its id. Neither step edits the inventory here:
 * bag events and server replies lead to Reload, which reads it afresh.
 */
#include "ui/game/items/BagPanel.h"

#include "battle/Inventory.h"
#include "battle/items/GameItemBase.h"
#include "framework/Logger.h"
#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "ui/game/CurrentMatch.h"

namespace skirmish {
namespace {

// Relies on the order of ITEM_TYPE: a kind from Helmet through Clip is equipped, and the rest are
// used.
bool IsWearable(ITEM_TYPE type) { return type >= ITEM_TYPE::Helmet && type <= ITEM_TYPE::Clip; }

Json AtOwnPosition(const std::string& itemId) {
    return GameItemBase::PlaceRequest(itemId, LocalAvatar().GetPosition());
}

}  // namespace

void BagItemCellView::SetData(const BagCellViewData& data) {
    Draw(data.info);
    Object().Set("selected", data.isSelected);
}

// A copy is sent, because the selection redraws this row.
void BagItemCellView::OnClick() { Fire(UIEvents::OnBagItemSelect, Group::UI, std::shared_ptr(info)); }

void BagPanel::OnCreate() {
    controller =
        &Find("Scroller").AddComponent<BagScrollerController>("UI/Prefabs/Game/BagItemCell.prefab", ItemRow::kHeight);
    Find<Button>("Operate/Use").OnClick(this, &BagPanel::OnUse);
    Find<Button>("Operate/Drop").OnClick(this, &BagPanel::OnDrop);
    Subscribe(UIEvents::OnBagItemSelect, Group::UI, &BagPanel::Select);
    Subscribe(NetEvents::OnBagAdd, Group::UI, &BagPanel::OnBagAdd);
    Subscribe(NetEvents::OnBagRemove, Group::UI, &BagPanel::OnBagRemove);
}

void BagPanel::Show() {
    Select(nullptr);
    SetActive(!IsShown());
    // Has to follow SetActive, because Reload returns at once while the panel is hidden.
    Reload();
}

void BagPanel::OnBagAdd(const Record&) { Reload(); }

void BagPanel::OnBagRemove(const Record&) {
    Reload();
    if (LocalAvatar().inventory->items.empty()) SetActive(false);
}

void BagPanel::OnUse() {
    const Record item = TakeSelection();
    if (!item) return;
    // With the panel hidden, the reload in OnReply is skipped unless the bag has been reopened by
    // then. OnDrop leaves the list open, so its reply does reload.
    SetActive(false);
    if (IsWearable(item->type)) {
        const Json request = {{"id", item->id}};
        Logger::Log("装备物品 " + JsonText(request));
        NetManager::Instance().Send(Routes::equipItem, request, Bind(this, &BagPanel::OnReply));
    } else {
        NetManager::Instance().Send(Routes::useItem, AtOwnPosition(item->id), Bind(this, &BagPanel::OnReply));
    }
}

void BagPanel::OnDrop() {
    if (const Record item = TakeSelection()) {
        NetManager::Instance().Send(Routes::dropItem, AtOwnPosition(item->id), Bind(this, &BagPanel::OnReply));
    }
}

void BagPanel::Reload() {
    if (!IsShown()) return;
    Record stillSelected;
    controller->records.clear();
    for (const auto& item : LocalAvatar().inventory->items) {
        controller->records.push_back({item->info});
        // The choice is carried over by id. If the item has gone, stillSelected stays null and
        // Select hides the action bar.
        if (curSelectItem && curSelectItem->id == item->GetId()) stillSelected = item->info;
    }
    Select(stillSelected);
    controller->JumpToEnd();
}

void BagPanel::Select(const Record& item) {
    curSelectItem = item;
    // Compares pointers, not ids, which is why Reload passes the same info object that it has just
    // put in the row.
    for (auto& row : controller->records) row.isSelected = row.info == item;
    controller->RefreshCellViews();
    Find("Operate").SetActive(item != nullptr);
    if (!item) return;

    // A bomb is planted with its own tool.
    const auto useBtn = Find<Button>("Operate/Use");
    useBtn.SetActive(item->type != ITEM_TYPE::C4);
    useBtn.SetText(IsWearable(item->type) ? "装备" : "使用");
}

BagPanel::Record BagPanel::TakeSelection() {
    // Copied first, since Select(nullptr) empties curSelectItem; a second tap then finds nothing
    // to send.
    Record item = curSelectItem;
    Select(nullptr);
    return item;
}

}  // namespace skirmish

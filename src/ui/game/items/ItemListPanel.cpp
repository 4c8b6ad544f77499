/*
 * Lists the items in reach as numbered rows and turns a tap into a pick request. Range and pick
 * events both end in Rebuild, which reads opItems anew, so a tap does not edit the list; the reply
 * to it just chooses a message.
 */
#include "ui/game/items/ItemListPanel.h"

#include "battle/Inventory.h"
#include "battle/items/MapItemBase.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "ui/game/CurrentMatch.h"

namespace skirmish {
namespace {

// Codes other than these three end without a message.
void OnPickReply(const Json& reply, const std::string& itemName) {
    constexpr int kPicked = 1;
    constexpr int kTaken = 10802;
    constexpr int kBagFull = 10901;
    const int code = Utils::ToInt(reply.at("code"));
    if (code == kPicked) Utils::ShowPickItemMsg("你", itemName);
    if (code == kTaken) UINoticeTip::Instance().ShowOneButtonTip("注意", "物品已被拾取");
    if (code == kBagFull) UINoticeTip::Instance().ShowOneButtonTip("注意", "背包已满");
}

}  // namespace

void ItemCellView::SetData(const ItemCellViewData& data) {
    Draw(data.info);
    Find<Label>("Index").SetText(std::to_string(data.cellIndex));
}

void ItemCellView::OnClick() {
    if (LocalAvatar().state != ROLE_STATE::ALIVE) return Utils::ShowWarnMsg("当前状态无法操作");
    const auto& match = PlayerManager::Instance();
    // In this game type group 2 may not pick up the bomb; LeftMenuPanel gives it the clearing tool
    // instead.
    if (info->type == ITEM_TYPE::C4 && match.IsGameType({GAME_TYPE::MaiBao}) && match.IsLocalGroup(2)) {
        return Utils::ShowWarnMsg("你方无法拾取");
    }
    UIManager::Instance().ShowLoading(1.5F, "");
    // By the time of the reply this row may show another item.
    NetManager::Instance().Send(Routes::pickItem, {{"id", info->id}},
                                Bind(this, [name = info->name](const Json& reply) { OnPickReply(reply, name); }));
}

void ItemListPanel::OnCreate() {
    controller = &Find("Scroller")
                      .AddComponent<ItemListScrollerController>("UI/Prefabs/Game/ItemCell3.prefab", ItemRow::kHeight);
    Subscribe(UIEvents::OnMapItemRange, Group::UI, &ItemListPanel::OnMapItemRange);
    Subscribe(NetEvents::OnPickItem, Group::UI, &ItemListPanel::OnPickItem);
}

// Rows are compared by info pointer and index, so a changed order causes a reload, but a changed
// value inside the same info object does not.
void ItemListPanel::Rebuild() {
    std::vector<ItemCellViewData> rows;
    for (const auto* item : LocalAvatar().inventory->opItems.All()) {
        // The first item finds rows empty and gets 0 + 1.
        rows.push_back({item->info, static_cast<int>(rows.size()) + 1});
    }
    // The range event can come on every step, and a reload would take the list from under the player's finger.
    if (rows == controller->records) return;

    // Must read rows before the move below takes its contents. When the last item leaves reach,
    // rows is empty and records is not, so this line hides the panel.
    SetActive(!rows.empty());
    controller->records = std::move(rows);
    controller->ReloadData();
    controller->JumpToEnd();
}

}  // namespace skirmish

/*
 * Takes a mine from the bag to its blast. Using the bag item sends the owner's position to the
 * server; the armed map item then shows a flag, and a player other than its owner who stands on it
 * makes the phone send a trigger request. OnTrigger removes the mine and reports the player hurt
 * if he is close enough.
 */
#include "battle/items/kinds/Mine.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/GameItemBase.h"
#include "battle/items/ItemDetect.h"
#include "framework/Utils.h"
#include "map/GameMap.h"
#include "map/GameMapManager.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

namespace {

class MineGameItem : public GameItemBase {
public:
    using GameItemBase::GameItemBase;

    /// The armed mine comes back from the server as a new map item.
    void Used() override {
        NetManager::Instance().Send(Routes::useItem, PlaceRequest(GetId(), owner->GetPosition()), [](const Json&) {});
    }
};

/// An armed mine is within reach only once it shows. Otherwise the pick list would give it away.
class MineItemOpDetect : public ItemOpDetect {
public:
    explicit MineItemOpDetect(MineMapItem& item) : ItemOpDetect(item), mine(item) {}

private:
    void OnStay(PlayerComponent& player) override {
        // Tested on every stay and not just on entry, so a mine whose flag appears while the
        // player is already in range comes within reach without his stepping out and back.
        if (!mine.IsUsed() || mine.flag.IsShown()) ItemOpDetect::OnStay(player);
    }

    // Held under its own type because flag is declared in MineMapItem.
    const MineMapItem& mine;
};

class MineItemTriggerDetect : public ItemTriggerDetect {
public:
    using ItemTriggerDetect::ItemTriggerDetect;

private:
    void OnStay(PlayerComponent&) override {
        // Returning here keeps the detector, so the test is repeated on the next stay. Only a real
        // report removes it.
        if (!itemBase.IsUsed() || PlayerManager::Instance().IsLocalPlayer(itemBase.info->ownerId)) return;
        Remove();  // a phone reports each mine once
        NetManager::Instance().Send(Routes::triggerItem, {{"id", itemBase.id}});
    }
};

}  // namespace

void MineGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    radius = Utils::GetJsonFloat(record, "radius");
    hurt = Utils::GetJsonFloat(record, "hurt");
    useTime = Utils::GetJsonFloat(record, "useTime");
    clearTime = Utils::GetJsonFloat(record, "clearTime");
}

std::unique_ptr<GameItemBase> MineGameItemInfo::CreateGameItem() {
    return std::make_unique<MineGameItem>(shared_from_this());
}

void MineMapItem::OnCreate() {
    MapItemBase::OnCreate();
    flag = Find("flag");
}

void MineMapItem::SetOpDetect() { AddDetect<MineItemOpDetect>(this); }
void MineMapItem::SetTriggerDetect() { AddDetect<MineItemTriggerDetect>(this); }

// At most one of the two is visible: the flag for an armed mine, the icon for a lying one.
void MineMapItem::Show(bool isShow) {
    flag.SetActive(isShow && IsUsed());
    icon.SetActive(isShow && !IsUsed());
}

void MineMapItem::OnTrigger(PlayerComponent* player) {
    // Comes before the tests below, so the mine also goes from the phones of its owner and of
    // players out of reach.
    GameMapManager::Instance().RemoveGameMapItem(id);
    if (!player || player->isSameUserId(info->ownerId)) return;
    // Distance runs between centres, so the body radius is added to count a player whose edge
    // touches the blast. A player exactly at the limit is hurt.
    const float reach = InfoAs<MineGameItemInfo>().radius + PlayerComponent::kBodyRadius + ItemRange::offset;
    if (Distance(player->GetPosition(), info->position) <= reach) {
        NetManager::Instance().Send(Routes::beHurt, {{"id", id}});
    }
}

void MineMapItem::Picked() {
    if (const auto& map = GameMapManager::Instance().curMap) map->RemoveMines();
}

}  // namespace skirmish

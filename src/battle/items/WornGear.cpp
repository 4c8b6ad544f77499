#include "battle/items/WornGear.h"

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/items/ItemDetect.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

namespace {

class WornItemOpDetect : public ItemOpDetect {
public:
    using ItemOpDetect::ItemOpDetect;

private:
    void OnEnter(PlayerComponent& player) override {
        Logger::Log("player 进入到操作范围 : {0},mine:{1},owner:{2}", player.userId, itemBase.id,
                    itemBase.info->ownerId);
        if (player.inventory->CanEquipOpItem(itemBase)) {
            NetManager::Instance().Send(Routes::equipItemInstant, {{"id", itemBase.id}});
        } else {
            Offer(player);
        }
    }

    void OnStay(PlayerComponent& player) override {
        if (!player.inventory->CanEquipOpItem(itemBase)) Offer(player);
    }
};

}  // namespace

void ProtectionGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    level = Utils::GetJsonInt(record, "level");
    defense = Utils::GetJsonFloat(record, "defense");
    endurance = Utils::GetJsonInt(record, "endurance");
}

void BagGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    level = Utils::ToInt(record.at("level"));
    capacity = Utils::ToInt(record.at("capacity"));
}

void ClipGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    id = Utils::ToText(record.at("id"));
    itemType = Utils::ToInt(record.at("itemType"));
    time = Utils::ToFloat(record.at("time"));
    capacity = Utils::ToInt(record.at("capacity"));
    bulletNum = Utils::ToInt(record.at("bulletNum"));
}

void WornMapItem::SetOpDetect() { AddDetect<WornItemOpDetect>(this); }

}  // namespace skirmish

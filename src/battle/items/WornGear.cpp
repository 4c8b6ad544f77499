/*
 * Reads the records of protective gear and decides what happens when the player reaches a piece on
 * the ground. Entering its range either asks the server to equip it or offers it in the pick list.
 */
#include "battle/items/WornGear.h"

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

void ProtectionGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    level = Utils::GetJsonInt(record, "level");
    defense = Utils::GetJsonFloat(record, "defense");
    endurance = Utils::GetJsonInt(record, "endurance");
}

void WornItemOpDetect::OnEnter(PlayerComponent& player) {
    Logger::Log("player 进入到操作范围 : {0},mine:{1},owner:{2}", player.userId, itemBase.id, itemBase.info->ownerId);
    if (player.inventory->CanEquipOpItem(itemBase)) {
        // Sent on entry only. OnStay never repeats it, so standing on the piece does not flood the
        // server.
        NetManager::Instance().Send(Routes::equipItemInstant, {{"id", itemBase.id}});
    } else {
        Offer(player);
    }
}

void WornItemOpDetect::OnStay(PlayerComponent& player) {
    // A piece that could be equipped on entry is offered once that no longer holds.
    if (!player.inventory->CanEquipOpItem(itemBase)) Offer(player);
}

void WornMapItem::SetOpDetect() { AddDetect<WornItemOpDetect>(this); }

}  // namespace skirmish

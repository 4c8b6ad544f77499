/*
 * Reacts to the local player moving in and out of an item's ranges. The view detector toggles the
 * icon and the op detector keeps the inventory's reach list, telling the UI through
 * OnMapItemRange. Both use the inventory's lists as their memory of what has been handled.
 */
#include "battle/items/ItemDetect.h"

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

bool ItemViewDetect::IsOwn() const { return PlayerManager::Instance().IsLocalPlayer(itemBase.info->ownerId); }

void ItemViewDetect::OnStay(PlayerComponent& player) {
    // An item already listed is skipped, so the icon and the notice are handled once per listing
    // and not on every step.
    if (player.inventory->CanViewItem(itemBase)) return;
    player.inventory->AddViewItem(itemBase);
    if (itemBase.IsUsed()) {
        itemBase.Show(ShowsWhenArmed());
    } else if (itemBase.info->state == ITEM_STATE::SPAWN) {
        itemBase.Show(true);
        Utils::ShowViewNotice(itemBase.info->name);
    } else if (StaysShown()) {
        itemBase.Show(true);
    }
}

void ItemViewDetect::OnExit(PlayerComponent& player) {
    // Listed or not: a rejoin empties the list while the item shows.
    if (StaysShown()) return;
    itemBase.Show(false);
    player.inventory->RemoveViewItem(itemBase);
}

void ItemOpDetect::OnEnter(PlayerComponent& player) {
    Logger::Log("player {0} 进入到 操作 范围 : {1},owner:{2}", player.userId, itemBase.info->name,
                itemBase.info->ownerId);
    OnStay(player);
}

void ItemOpDetect::OnStay(PlayerComponent& player) {
    // Checking on every step also lists an item again if the inventory dropped it while the player
    // stood there.
    if (!player.inventory->CanOpItem(itemBase)) Offer(player);
}

void ItemOpDetect::OnExit(PlayerComponent& player) {
    if (!player.inventory->CanOpItem(itemBase)) return;
    player.inventory->RemoveOpItem(itemBase);
    Fire(UIEvents::OnMapItemRange, Group::UI, itemBase.info, false);
}

void ItemOpDetect::Offer(PlayerComponent& player) const {
    player.inventory->AddOpItem(itemBase);
    // An item in any other state is listed but not announced, so it is in reach without being
    // offered for picking.
    if (itemBase.info->state == ITEM_STATE::SPAWN) Fire(UIEvents::OnMapItemRange, Group::UI, itemBase.info, true);
}

}  // namespace skirmish

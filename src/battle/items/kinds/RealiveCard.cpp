/*
 * Marks a player who is down and makes the marker available to his team-mates. The detector
 * records on the player which card he stands on, and Used sends the rescue request with the downed
 * player's id and group and the marker's own id.
 */
#include "battle/items/kinds/RealiveCard.h"

#include "battle/PlayerComponent.h"
#include "battle/items/ItemDetect.h"
#include "framework/Utils.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

namespace {

class RealiveCardItemOpDetect : public ItemDetect {
public:
    explicit RealiveCardItemOpDetect(RealiveCardMapItem& item) : ItemDetect(item, ItemRange::op), marker(item) {}

private:
    void OnStay(PlayerComponent& player) override {
        if (!player.isSameGroup(marker.InfoAs<RealiveCardGameItemInfo>().targetGroup)) return;
        // Written again on every stay, so a card takes its place back after the exit from an
        // overlapping one has cleared it.
        player.curReAliveCardMapItem = &marker;
        player.isInRealiveCard = true;
    }

    // Clears both fields together, without asking for the group or for which card was current.
    void OnExit(PlayerComponent& player) override {
        player.curReAliveCardMapItem = nullptr;
        player.isInRealiveCard = false;
    }

    RealiveCardMapItem& marker;
};

}  // namespace

void RealiveCardGameItemInfo::SetData(const Json& record) {
    // Reads the identity and the state separately instead of calling the base SetData, as the
    // other items do.
    ReadIdentity(record);
    ReadState(record);
    life = Utils::GetJsonFloat(record, "life");
    targetId = Utils::GetJsonString(record, "targetId");
    targetGroup = Utils::GetJsonInt(record, "targetGroup");
}

void RealiveCardMapItem::SetViewDetect() { AddDetect<MarkerViewDetect>(this); }
void RealiveCardMapItem::SetOpDetect() { AddDetect<RealiveCardItemOpDetect>(this); }

void RealiveCardMapItem::Used() {
    const auto& card = InfoAs<RealiveCardGameItemInfo>();
    const Json body = {{"id", card.targetId}, {"group", card.targetGroup}, {"itemId", id}};
    NetManager::Instance().Send(Routes::rescue, body, [](const Json&) {});
}

}  // namespace skirmish

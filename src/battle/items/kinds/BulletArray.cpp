/*
 * Reads an ammunition pile's record and asks the server for the pile when a living player walks
 * into its operating range.
 */
#include "battle/items/kinds/BulletArray.h"

#include "battle/PlayerComponent.h"
#include "battle/items/ItemDetect.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "net/NetManager.h"
#include "net/Routes.h"

namespace skirmish {

namespace {

class BulletArrayItemOpDetect : public ItemOpDetect {
public:
    using ItemOpDetect::ItemOpDetect;

private:
    void OnEnter(PlayerComponent& player) override {
        if (player.isDead()) return;
        Logger::Log("player 进入到操作范围 : {0},bullet:{1},owner:{2}", player.userId, itemBase.id,
                    itemBase.info->ownerId);
        // Removed before the request goes out, so that walking in again sends no second one. A
        // dead player has returned above, which leaves the detector in place for a later entry.
        Remove();
        NetManager::Instance().Send(Routes::pickItem, {{"id", itemBase.id}});
    }
};

}  // namespace

void BulletArrayGameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    hurt = Utils::GetJsonFloat(record, "hurt");
}

void BulletArrayMapItem::SetOpDetect() { AddDetect<BulletArrayItemOpDetect>(this); }

}  // namespace skirmish

/*
 * Handles the bomb in the bag and on the map, where planting and defusing both demand that the
 * local player is in a bomb site. CheckRange breaks off the hold once the player is outside, and
 * the finished hold tests the site again before it sends a request. A successful planting is
 * passed on to the UI, whereas the reply to a defusal is ignored.
 */
#include "battle/items/kinds/C4.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/HoldProgress.h"
#include "battle/items/ItemDetect.h"
#include "framework/Utils.h"
#include "framework/ui/UIEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "net/SocketReply.h"

namespace skirmish {

namespace {

constexpr auto kLeftTheSite = "操作中请勿出圈";

// With no local player this is false, so planting and defusing are then refused.
bool IsInSite() {
    const auto& player = PlayerManager::Instance().localPlayerComponent;
    return player && player->isInC4Point();
}

class C4GameItem : public GameItemBase {
public:
    using GameItemBase::GameItemBase;

    void Assigned() override {
        // The text about planting goes to group 1 alone.
        Utils::SendTopNotice(PlayerManager::Instance().IsLocalGroup(1) ? "埋包的重任在你身上啦" : "");
    }

    void CheckRange() override {
        if (IsInSite()) return;
        HoldProgress::StopBagItem();
        Utils::SendTopNotice(kLeftTheSite);
    }

    void Used() override {
        if (!IsInSite()) return Utils::SendTopNotice("埋包请勿出圈");
        NetManager::Instance().Send(Routes::useItem, PlaceRequest(GetId(), owner->GetPosition()), OnPlantReply);
    }

private:
    // Not bound to the item: a planted bomb may have left the bag before the reply comes.
    static void OnPlantReply(const Json& reply) {
        // The UI hears of the planting only after the server's reply passes the check, not when
        // the request is sent.
        if (SocketReply::IsOk(reply)) EventManager::Instance().Fire(UIEvents::UseC4PointDone, Group::UI);
    }
};

class C4ItemViewDetect : public ItemViewDetect {
public:
    using ItemViewDetect::ItemViewDetect;

private:
    bool ShowsWhenArmed() const override { return true; }
    bool StaysShown() const override { return false; }
};

}  // namespace

void C4GameItemInfo::SetData(const Json& record) {
    GameItemBaseInfo::SetData(record);
    radius = Utils::GetJsonFloat(record, "radius");
    hurt = Utils::GetJsonFloat(record, "hurt");
    useTime = Utils::GetJsonFloat(record, "useTime");
    lifeTime = Utils::GetJsonFloat(record, "lifeTime");
}

std::unique_ptr<GameItemBase> C4GameItemInfo::CreateGameItem() {
    return std::make_unique<C4GameItem>(shared_from_this());
}

void C4MapItem::SetViewDetect() { AddDetect<C4ItemViewDetect>(this); }

void C4MapItem::CheckRange() {
    if (IsInSite()) return;
    HoldProgress::StopMapItem();
    Utils::SendTopNotice(kLeftTheSite);
}

// Names the bomb by its map id. Planting sends the bag item's id together with its owner's
// position instead.
void C4MapItem::UseProgressDone() {
    if (!IsInSite()) return Utils::SendTopNotice("拆包请勿出圈");
    NetManager::Instance().Send(Routes::clearC4, {{"id", id}}, [](const Json&) {});
}

}  // namespace skirmish

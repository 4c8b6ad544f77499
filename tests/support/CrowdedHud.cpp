/*
 * Starts a match of the given type and fills the display in two ways: through the venue, whose
 * messages travel over the connection, and by firing events straight at the UI group. What depends
 * on the type comes first, then two hits, and then everything is settled. The messages that every
 * type gets are fired last, followed by 1.5 s of game time, and the caller receives the match to
 * go on with.
 */
#include "support/CrowdedHud.h"

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/GameItemBase.h"
#include "battle/items/MapItemBase.h"
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIManager.h"
#include "gear/BluetoothManager.h"
#include "map/gps/GPSData.h"
#include "net/NetEvents.h"
#include "venue/game/Match.h"

namespace skirmish {
namespace {

constexpr auto kLongName = "一个名字非常非常长的玩家";

template <class... Values>
void Tell(const char* event, const Values&... values) {
    EventManager::Instance().Fire(event, Group::UI, values...);
}

void FillLists(Harness& app, venue::Match& match) {
    auto& me = match.room.Get("u1");
    // Each kind is used twice: one piece lies on the field beside the player and another goes into
    // the player's bag, so that both lists have entries.
    for (const char* kind : {"clip_fast", "bag_2", "aidPacket", "mine", "signalBattery"}) {
        match.field.Spawn(kind, {1, 1});
        match.field.Give(me, match.field.Make(kind));
    }
    // The gifts must have arrived from the venue before the inventory is read below.
    app.Settle();
    app.PlacePlayer({0, 0});
    app.Advance(2);
    app.Click("LeftMenuPanel/Bag");
    // `at` throws when fewer than four items have arrived, so the list of kinds above must not
    // shrink below four.
    Tell(UIEvents::OnBagItemSelect, PlayerManager::Instance().localPlayerComponent->inventory->items.at(3)->info);
}

void OpenCapturePoints(Harness& app) {
    for (int index = 1; index <= 3; ++index) {
        const Json point = {{"id", std::to_string(index)},
                            {"name", "ABC"[index - 1] + std::string("点")},
                            {"index", index},
                            {"lifeTime", 20},
                            {"prepareTime", 3},
                            {"stayTime", 10}};
        Tell(NetEvents::OnStayPointState, 1, -1, point);
        // Points 1 and 2 move on to state 2 while point 3 keeps state 1, so both states are
        // present at once.
        if (index < 3) Tell(NetEvents::OnStayPointState, 2, index, point);
    }
    // This one is pushed by the venue instead of fired here, so it takes effect only when
    // ShowCrowdedHud settles.
    app.venue.game.Push(NetEvents::OnStayPointEnter, Json::parse(R"({"data": [{"userId": "b1", "group": {"index": 1}}],
        "user": {"id": "b1", "group": {"index": 1}}, "time": {"prepare": {"1": 3000}, "stay": {"1": 4000}}})"));
}

}  // namespace

venue::Match& ShowCrowdedHud(Harness& app, GAME_TYPE type) {
    app.SignIn();
    PlayerManager::Instance().playerName = kLongName;
    auto& match = app.StartMatch(type);
    if (match.HasPositions()) FillLists(app, match);
    if (type == GAME_TYPE::ZhanDian) OpenCapturePoints(app);
    if (type == GAME_TYPE::MaiBao) Tell(UIEvents::OnItemStateAdd, ITEM_TYPE::C4, Json{{"id", "c4"}, {"lifeTime", 9}});
    if (type == GAME_TYPE::HuangYe) Tell(UIEvents::OnCircleTime, true, 95);
    for (int hit = 0; hit < 2; ++hit) match.Shoot(match.room.Get("b3"), match.room.Get("u1"), venue::Match::kVest);
    // Lets the push and the hits arrive first, so that the texts below come after whatever those
    // bring up.
    app.Settle();

    const std::string name = Utils::getColorText(kLongName, TextColor::Orange);
    Tell(NetEvents::OnHit, name + " 击中了 " + name + " 头盔 100 点伤害");
    Tell(UIEvents::OnGamePanelTopMsg, MsgTextType::Notice, name + " 击毙了 " + name);
    Tell(NetEvents::OnBattleInfo, 128, 99);
    Tell(NetEvents::OnRoleState, ROLE_STATE::NONE);
    Tell(UIEvents::OnTimeCount, "请原地等待队友救援", 120);
    // The cast gives the null its pointer type. A bare nullptr would be passed on by the template
    // as std::nullptr_t.
    Tell(UIEvents::OnMapStateProgress, static_cast<MapItemBase*>(nullptr), 4.0F, true, "救援中");
    BluetoothManager::Instance().OnGpsData(GPSData{.longitude = 116.390012, .latitude = 40.000013});
    UIManager::Instance().ShowTimeNotice("提示", 10, "您已进入出生点");
    app.Advance(1.5);
    return match;
}

}  // namespace skirmish

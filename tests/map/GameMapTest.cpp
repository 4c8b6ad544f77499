/*
 * Checks the game map through its whole life: fetching and placing the ground picture, adding and
 * removing items, and replacing or dropping the map. Items arrive either by direct calls, as
 * events, or from the venue's field, whose pushes need Settle() before they show. Tests compare
 * object and subscription counts before and after, so that leftovers are noticed. Current map and
 * local player exist only after a match or map has been started.
 */
#include <QBuffer>
#include <QDir>
#include <QPainter>

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/MapItemBase.h"
#include "framework/ui/UIEvents.h"
#include "map/DownloadManager.h"
#include "map/GameMapManager.h"
#include "net/GameClient.h"
#include "net/NetEvents.h"
#include "net/Routes.h"
#include "platform/core/Text.h"
#include "support/AppTest.h"
#include "venue/game/Match.h"

namespace skirmish {
namespace {

using testing::ElementsAre;

class GameMapTest : public AppTest {
protected:
    static GameMapManager& Maps() { return GameMapManager::Instance(); }
    // Needs a started match, since it goes through the local player.
    static Inventory& Carried() { return *PlayerManager::Instance().localPlayerComponent->inventory; }
    static std::size_t ObjectCount() { return Maps().curMap->mapRoot.Children().size(); }

    /// The colour in the middle of the screen, a little to the side of the avatar, when the player stands there.
    QColor GroundAt(Vec2 position) {
        // The avatar stands 8 metres to the right and the screen centre is at x 480. At ten pixels
        // a metre, pixel 400 therefore shows the requested position, clear of the avatar.
        PlacePlayer(position + Vec2{8, 0});
        return Screenshot().pixelColor(400, 270);
    }
};

TEST_F(GameMapTest, ThePictureLiesAroundTheAreaOriginCountedFromItsBottomLeft) {
    QImage picture(6000, 1200, QImage::Format_RGB32);  // 300 by 60 metres
    picture.fill(Qt::blue);
    // Image rows count downwards, so this is the bottom left corner, 20 by 15 metres at 20 pixels
    // a metre. Its upper right corner is the origin 400,300 served below, which becomes world 0,0.
    QPainter(&picture).fillRect(0, 900, 400, 300, Qt::red);
    QPainter(&picture).fillRect(5600, 0, 400, 300, Qt::green);
    QBuffer file;
    picture.save(&file, "PNG");
    venue.web.Serve(venue::WebService::kPicturePath, file.data());
    venue.web.Override("area/query", venue::WebService::Success(
                                         {{"origin", {{"x", 400}, {"y", 300}}}, {"gpsOffset", {{"x", 0}, {"y", 0}}}}));
    StartMatch(GAME_TYPE::TuanDui);

    EXPECT_EQ(GroundAt({-1, -1}), Qt::red);
    EXPECT_EQ(GroundAt({1, -1}), Qt::blue);
    EXPECT_EQ(GroundAt({-1, 1}), Qt::blue);
    // Green spans x from (5600 - 400) / 20 = 260 to 280 and y from 30 to 45, so 279 lies inside it
    // and 281 is past the picture.
    EXPECT_EQ(GroundAt({279, 44}), Qt::green);
    EXPECT_NE(GroundAt({281, 44}), Qt::green);
    // The picture reaches from -20 to 280 and from -15 to 45, which puts its centre at 130,15. The
    // visible area shares that centre and is 50 times as large each way.
    EXPECT_EQ(Maps().GetVisibleArea(), QRectF(130 - 7500, 15 - 1500, 15000, 3000));
    EXPECT_FALSE(Maps().curMap->circle);
}

TEST_F(GameMapTest, ThePictureIsFetchedOnceUntilTheCacheIsCleared) {
    const QDir folder(ToQt(DownloadManager::getFileSaveDir()));
    const auto downloads = [&] { return venue.web.Received(venue::WebService::kPicturePath).size(); };
    SignIn();
    // The middle round keeps the cache: one file is there already, and entering the room must not
    // download again.
    for (const bool clear : {true, false, true}) {
        if (clear) Click("LobbyRightPanel/Menu/ClearCacheBtn");
        EXPECT_EQ(folder.entryList(QDir::Files).size(), clear ? 0 : 1);
        const auto before = downloads();
        EnterRoom(GAME_TYPE::TuanDui);
        EXPECT_EQ(downloads() > before, clear);
        // Leaves the room so that the lobby's clear button can be reached in the next round.
        Await(GameClient::Instance().Leave(RoomExit::GameOver));
        Settle();
    }
}

TEST_F(GameMapTest, APictureThatCannotBeDecodedLeavesPlainGround) {
    venue.web.Serve(venue::WebService::kPicturePath, "no picture");
    StartMatch(GAME_TYPE::HuangYe);
    EXPECT_TRUE(IsShown("MapRoot/Ground"));
    // The ground itself stays, without a picture laid on it.
    EXPECT_FALSE(TryFind("Ground/groundTex"));
    EXPECT_TRUE(Maps().curMap->circle);
}

TEST_F(GameMapTest, OnlyASingleFreshSpawnIsAnnounced) {
    auto& field = StartMatch(GAME_TYPE::TuanDui).field;
    Owner listener;
    std::vector<std::string> lines;
    EventManager::Instance().Subscribe(UIEvents::OnMsgList, Group::UI, &listener,
                                       [&](MsgTextType, const std::string& line) { lines.push_back(line); });

    const std::pair<ITEM_STATE, int> cases[] = {
        {ITEM_STATE::SPAWN, 1}, {ITEM_STATE::SPAWN, 2}, {ITEM_STATE::USED, 1}, {ITEM_STATE::PICKED, 1}};
    for (const auto& [state, spawnType] : cases) {
        Json record = field.Make("mine", {0, 20});
        record.update({{"name", "地雷"}, {"state", state}});
        Maps().AddGameMapItem(record, spawnType);
        // Each state puts the item on the map. Just the announcement depends on state and spawn
        // type.
        EXPECT_TRUE(Maps().GetMapItem(record.at("id")));
    }
    EXPECT_THAT(lines, ElementsAre("<color=#ff0000ff>地雷</color><color=#ffff00ff> 已刷新 </color>"));
    EXPECT_EQ(log.Count("未处理的物品状态 "), 1);
}

TEST_F(GameMapTest, ABadOrRepeatedRecordLeavesNothingAndRemovalClearsTheAvatarsLists) {
    auto& field = StartMatch(GAME_TYPE::TuanDui).field;
    const auto empty = ObjectCount();
    const Json record = field.Make("bandage", {1, 0});
    const std::string id = record.at("id");
    Maps().AddGameMapItem(record, 1);
    const MapItemBase* first = Maps().GetMapItem(id);

    Json broken = field.Make("bandage");
    broken.erase("position");
    // In turn: an id already present, no position, no id, and null. None may leave a half-built
    // object or replace the first item.
    for (const Json& other : {record, broken, Json{{"type", 14}}, Json()}) Maps().AddGameMapItem(other, 1);
    EXPECT_EQ(ObjectCount(), empty + 1);
    EXPECT_EQ(Maps().GetMapItem(id), first);

    // The item lies one metre from here, which is close enough to enter the avatar's list.
    PlacePlayer({});
    ASSERT_TRUE(Carried().opItems.Contains(id));
    Maps().RemoveGameMapItem(id);
    EXPECT_EQ(ObjectCount(), empty);
    EXPECT_FALSE(Carried().opItems.Contains(id) || Carried().viewItems.Contains(id));

    // The item is gone already, so this removal is merely logged.
    EventManager::Instance().Fire(UIEvents::OnRemoveMapItem, Group::UI, record);
    EXPECT_EQ(log.Count("从地图上移除无效的物品: "), 1);
}

TEST_F(GameMapTest, AnAirDropRegistersItsPointAndNeedsBothItsRecords) {
    auto& field = StartMatch(GAME_TYPE::HuangYe).field;
    Owner listener;
    Json drop;
    EventManager::Instance().Subscribe(NetEvents::OnAirDrop, Group::UI, &listener,
                                       [&](const Json& push) { drop = push; });
    const auto empty = ObjectCount();
    field.CallAirDrop({5, 5});
    Settle();
    // One object for the drop point and one for the drop itself.
    EXPECT_EQ(ObjectCount(), empty + 2);
    EXPECT_TRUE(Maps().GetAirDropItem(drop.at("point").at("id")));

    Json half = {{"point", drop.at("point")}};
    // The new id makes sure the record is refused for its missing half and not as a repeat.
    half["point"]["id"] = "another";
    EventManager::Instance().Fire(NetEvents::OnAirDrop, Group::UI, half);
    EXPECT_EQ(ObjectCount(), empty + 2);
}

TEST_F(GameMapTest, OnlyFoundMinesThatAreArmedAreCleared) {
    auto& match = StartMatch(GAME_TYPE::HuangYe);
    const auto lying = match.field.Spawn("mine", {0, 20});
    const auto armed = match.field.Arm(match.room.Get("b3"), match.field.Make("mine"), {0, 25});
    Settle();

    Carried().detectMines = {Maps().GetMapItem(lying), nullptr};
    Maps().curMap->RemoveMines();
    Settle();
    // With no armed mine in the list nothing is sent, and the list keeps its entries, the null one
    // included.
    EXPECT_EQ(Carried().detectMines.size(), 2U);

    Carried().detectMines.emplace_back(Maps().GetMapItem(armed));
    Maps().curMap->RemoveMines();
    Settle();
    // The single request names the armed mine alone, which also proves that the first call sent
    // none. Afterwards the whole list is emptied, not just the armed entry.
    EXPECT_THAT(venue.game.Received(Routes::clearMines), ElementsAre(Json{{"items", Json::array({armed})}}));
    EXPECT_TRUE(Carried().detectMines.empty());
    EXPECT_FALSE(Maps().GetMapItem(armed));
}

TEST_F(GameMapTest, AGameStartedOverTheResultsOfTheLastStillTakesItsItemsAway) {
    auto& room = StartMatch(GAME_TYPE::TuanDui).room;
    std::size_t subscriptions = 0;
    for (int game = 0; game < 2; ++game) {
        room.match->Finish();
        Settle();
        ASSERT_EQ(Scene(), "game");  // the results show over it
        ASSERT_EQ(room.Start(), venue::kOk);
        // The scene is called game even before the restart, so the wait also needs objects on the
        // new map.
        WaitUntil([&] { return Scene() == "game" && !Maps().curMap->mapRoot.Children().empty(); });
        if (game == 0) subscriptions = EventManager::Instance().SubscriptionCount();
        // The first restart sets the count. A second one that raised it would mean the old map's
        // subscriptions had stayed.
        EXPECT_EQ(EventManager::Instance().SubscriptionCount(), subscriptions);

        const auto id = room.match->field.Spawn("bandage", {0, 20});
        Settle();
        ASSERT_TRUE(Maps().GetMapItem(id));
        // Sent as an event, since a direct call would not show whether the new map is still
        // subscribed after the old one went.
        EventManager::Instance().Fire(UIEvents::OnRemoveMapItem, Group::UI, Json{{"id", id}});
        EXPECT_FALSE(Maps().GetMapItem(id));
    }
}

TEST_F(GameMapTest, AReplacedOrDroppedMapLeavesNoObjectAndNoSubscription) {
    EXPECT_FALSE(Maps().GetMapItem("i1"));
    Maps().AddGameMapItem({}, 1);
    // One line for the lookup and one for the addition, both made before there is a map.
    EXPECT_EQ(log.Count("cur map is null"), 2);

    // Runs before the count so that its own subscriptions belong to the baseline.
    PlayerManager::Instance().Startup();
    const auto subscriptions = EventManager::Instance().SubscriptionCount();
    for (int round = 0; round < 2; ++round) {
        Maps().CreateDefaultMap();
        // A created map has no area until it is loaded.
        EXPECT_FALSE(Maps().GetVisibleArea());
        Await(Maps().LoadMap());
        // In the second round the new map must have taken the first one's root away.
        EXPECT_EQ(FindAllShown("MapRoot").size(), 1U);
    }
    Maps().OnCancelSaveMap();
    EXPECT_FALSE(TryFind("MapRoot"));
    EXPECT_EQ(EventManager::Instance().SubscriptionCount(), subscriptions);
}

}  // namespace
}  // namespace skirmish

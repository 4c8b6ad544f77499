/*
 * Walks from the lobby into the venue list, on to a venue's rooms, and into a room. The web
 * service supplies the lists, and Venues and Rooms read back only the rows on display. Two sources
 * compete for the room list, the venue's own query and the search by number, so the tests check
 * which one fills it and what the tabs keep. The last tests follow the chosen room into the state
 * shared by PlayerManager and GameClient.
 */
#include "battle/PlayerManager.h"
#include "net/GameClient.h"
#include "support/AppTest.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class RoomListTest : public AppTest {
protected:
    void SetUp() override {
        Launch();
        SignIn();
        Click("AreaBtn");
    }

    std::vector<std::string> Texts(std::string_view path) const {
        std::vector<std::string> texts;
        for (const auto& label : FindAllShown(path)) texts.push_back(Label(label).Text());
        return texts;
    }
    auto Venues() const { return Texts("ShopCell/Name/Value"); }
    auto Rooms() const { return Texts("RoomCell/Index/Value"); }

    void Search(std::string_view text) {
        Type("SearchPanel/InputField", text);
        Click("SearchPanel/SearchBtn");
    }
    // The reply must be in place before the press, because entering the venue is what sends the
    // query.
    void ListRooms(const Json& rooms) {
        venue.web.Override("room/query5", venue::WebService::Success(rooms));
        Click("ShopCell/EnterBtn");
    }
    // Only index and type differ between these rooms; the rest, the id included, is that of the
    // team record.
    Json Room(int index, int type) {
        Json room = venue.records.Room(GAME_TYPE::TuanDui);
        room.update({{"index", index}, {"gameType", type}});
        return room;
    }
};

TEST_F(RoomListTest, AVenueSearchLastsUntilTheListIsShownAgain) {
    EXPECT_THAT(venue.web.Received("room/query5"), IsEmpty());
    Search("");
    EXPECT_EQ(TipText(), "请输入店铺名称");
    AnswerTip();
    Search("芦苇");
    EXPECT_THAT(Venues(), ElementsAre("芦苇滩店"));

    Click("ShopCell/EnterBtn");
    // The search left one venue on display, so the first enter button belongs to g2.
    EXPECT_THAT(venue.web.Received("room/query5"), ElementsAre(Json{{"secret", venue::kSecret}, {"groupId", "g2"}}));
    Click("RoomMenuPanel/Back");
    // Going back lists all venues again, though the search text stays in its field.
    EXPECT_THAT(Venues(), ElementsAre("松林营地店", "芦苇滩店"));
    EXPECT_EQ(TextOf("SearchPanel/InputField"), "芦苇");
    EXPECT_FALSE(log.Has(venue::kSecret));
}

TEST_F(RoomListTest, TabsFilterWithoutARequestAndABadRowCostsOnlyItself) {
    // A string where a number belongs makes this row unreadable. It is left out and the rows after
    // it still appear.
    Json garbled = Room(5, 3);
    garbled["gameType"] = "three";
    ListRooms({Room(1, 1), Room(2, 3), garbled, Room(3, 3), Room(4, 9)});
    Click("Tabs/type3");
    EXPECT_THAT(Rooms(), ElementsAre("2", "3"));
    EXPECT_THAT(FindAllShown("frame"), ElementsAre(Find("type3/frame")));
    Click("Tabs/type0");
    // The room of type 9 turns up under type0, which does not filter.
    EXPECT_THAT(Rooms(), ElementsAre("1", "2", "3", "4"));
    // Switching tabs works on the rooms already received, so there is still just the one query.
    EXPECT_EQ(venue.web.Received("room/query5").size(), 1U);
}

TEST_F(RoomListTest, ARoomSearchUsesTheLastNumberTypedAndKeepsTheVenuesRooms) {
    Click("ShopCell/EnterBtn");
    // The text is sent as a number, so the leading zero is gone from the request.
    Search("0103");
    EXPECT_THAT(Rooms(), ElementsAre("103"));
    Search("");
    const Json request = {{"secret", venue::kSecret}, {"cond", {{"index", 103}, {"state", 1}}}};
    EXPECT_THAT(venue.web.Received("room/query2"), ElementsAre(request, request));
    // A search replaces the rows on display but not the venue's rooms, which the tab brings back.
    Click("Tabs/type0");
    EXPECT_EQ(Rooms().size(), 6U);
}

TEST_F(RoomListTest, AFailedQueryIsSilentAndForgetsTheRoomsBeforeIt) {
    for (const Json& reply : {Json(), Json::object(), venue::WebService::Failure(0, "")}) {
        // A good answer comes first in each pass. Its room of type 2 would show under that tab if
        // the failed query left the old rooms behind.
        ListRooms({Room(1, 1), Room(2, 2)});
        Click("RoomMenuPanel/Back");
        venue.web.Override("room/query5", reply);
        Click("ShopCell/EnterBtn");
        EXPECT_FALSE(IsShown("LoadingPanel"));
        EXPECT_EQ(TipText(), "");
        Click("Tabs/type2");
        EXPECT_THAT(Rooms(), IsEmpty());
        // With no rooms to filter, the press on type2 leaves the frame on type0.
        EXPECT_TRUE(IsShown("type0/frame"));
        Click("RoomMenuPanel/Back");
    }
}

TEST_F(RoomListTest, ASupersededReplyAddsNoRows) {
    venue.web.Hold("room/query5");
    Click("ShopCell/EnterBtn");
    Advance(20.1);  // the spinner gives up
    // The search is made while the venue's query is still out, so the older request is answered
    // last.
    Search("102");
    venue.web.Release("room/query5");
    Settle();
    EXPECT_THAT(Rooms(), ElementsAre("102"));
    // The search took the list, but the tabs still have the venue's rooms.
    Click("Tabs/type0");
    EXPECT_EQ(Rooms().size(), 6U);

    // A list asked for again makes the rooms of the first answer useless.
    Click("RoomMenuPanel/Back");
    venue.web.Hold("room/query5");
    Click("ShopCell/EnterBtn");
    Advance(20.1);
    Click("RoomMenuPanel/Back");
    venue.web.Override("room/query5", venue::WebService::Failure(0, ""));
    Click("ShopCell/EnterBtn");
    venue.web.Release("room/query5");
    Settle();
    Click("Tabs/type0");
    EXPECT_THAT(Rooms(), IsEmpty());
}

TEST_F(RoomListTest, WithoutGearEnteringAsksFirst) {
    Click("ShopCell/EnterBtn");
    Click("RoomCell/EnterBtn");
    EXPECT_EQ(TipText(), "请先连接硬件设备");
    AnswerTip("确定");
    // Declining must leave no room chosen, so this is checked before the second try, which does
    // enter.
    EXPECT_FALSE(PlayerManager::Instance().curRoomInfo);

    Click("RoomCell/EnterBtn");
    AnswerTip("直接进入");
    // Entering goes on to another scene, so the test waits for it instead of checking right after
    // the press.
    WaitUntil([&] { return Scene() == "gamelobby"; });
    EXPECT_EQ(PlayerManager::Instance().curRoomId, "r1");
    EXPECT_EQ(PlayerManager::Instance().curMapId, "m1");
}

TEST_F(RoomListTest, ARefusedRecordLeavesTheCurrentRoomWhole) {
    Json rooms = {Room(1, 2), Room(2, 2), Room(3, 2)};
    // The marked ids would show up in the shared state if a refused record were written even in
    // part. One lacks its duration, the other the id of its map.
    for (const int bad : {1, 2}) rooms[bad].update({{"_id", "bad"}, {"serverId", "bad"}});
    rooms[1].erase("duration");
    rooms[2]["mapConfig"][0].erase("_id");
    // Without the map the first room gets no further than being chosen, so the list stays and the
    // other two buttons can be pressed.
    venue.web.Override("mapResource/query", nullptr);
    ListRooms(rooms);
    for (const auto& button : FindAllShown("RoomCell/EnterBtn")) {
        Click(button);
        AnswerTip("直接进入");
    }
    EXPECT_EQ(PlayerManager::Instance().curRoomInfo->index, "1");
    EXPECT_EQ(PlayerManager::Instance().curRoomId, "r2");
    EXPECT_EQ(GameClient::Instance().curServerId, "game-1");
    // Only the good record got as far as asking for its map.
    EXPECT_EQ(venue.web.Received("mapResource/query").size(), 1U);
}

}  // namespace
}  // namespace skirmish

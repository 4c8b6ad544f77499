/*
 * Plays the pre-game lobby against a fake game server: which teams a room offers, how the team
 * lists change, and who may own, start or join a game. A test sets the server's answers first,
 * enters a room, and then mixes button presses with pushed messages. Team reads the resulting rows
 * back from the screen, while the server's record of requests shows what a press really sent.
 */
#include "net/Routes.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PreGameLobbyTest : public AppTest {
protected:
    /// The rows of a team from the top, each as its name, number and owner mark.
    std::vector<std::string> Team(int team) const {
        std::vector<std::string> rows;
        for (const auto& row : Find(fmt::format("GroupListCell{}/MemberList/Viewport/Content", team)).Children()) {
            const auto text = [&](const char* name) { return row.Find<Label>(name).Text(); };
            rows.push_back(text("Name") + text("Index") + text("Owner"));
        }
        return rows;
    }

    // Settles before it returns, so that a check right after it already sees the message handled.
    void Push(const std::string& name, const Json& body) {
        venue.game.Push(name, body);
        Settle();
    }
    // A team of -1 stands for no team, and takes the player's row off the list.
    void Move(const std::string& id, int team, int number) {
        Push("OnGroupState", {{"id", id}, {"group", {{"index", team}, {"num", number}}}});
    }
};

struct PickerCase {
    GAME_TYPE type;
    int groupNum;
    std::size_t teams;
    const char* firstTitle;
};

class PickerTest : public PreGameLobbyTest, public testing::WithParamInterface<PickerCase> {};

// The last button is the one pressed, so the index sent must equal the number of teams: a survival
// room with a `groupNum` of 2 shows six lists, and the sixth asks for team 6. `groupNum` has to be
// set before the room is entered.
TEST_P(PickerTest, ItFitsTheRoomAndEachListAsksForItsOwnTeam) {
    const auto& [type, groupNum, teams, firstTitle] = GetParam();
    venue.records.Room(type)["groupNum"] = groupNum;
    EnterRoom(type);
    EXPECT_EQ(TextOf("GroupListCell1/GroupInfo/Text"), firstTitle);
    const auto buttons = FindAllShown("JoinBtn");
    ASSERT_EQ(buttons.size(), teams);
    Click(buttons.back());
    EXPECT_THAT(venue.game.Received(Routes::joinGameGroup),
                ElementsAre(Json{{"roomId", venue.records.Room(type).at("_id")}, {"index", teams}, {"userId", "u1"}}));
    EXPECT_TRUE(IsShown(fmt::format("GroupListCell{}/MemberList/Viewport/Content/LocalMemberCell", teams)));
}

INSTANTIATE_TEST_SUITE_P(Rooms, PickerTest,
                         testing::Values(PickerCase{GAME_TYPE::HuangYe, 4, 4, "第一队"},
                                         PickerCase{GAME_TYPE::HuangYe, 2, 6, "第一队"},
                                         PickerCase{GAME_TYPE::TuanDui, 4, 2, "红队"},
                                         PickerCase{GAME_TYPE::MaiBao, 2, 2, "红队(埋包)"},
                                         PickerCase{GAME_TYPE::ZiYou, 2, 1, "参战玩家"}));

TEST_F(PreGameLobbyTest, RowsFollowThePushesAlone) {
    EnterRoom(GAME_TYPE::TuanDui);
    // The request is answered with code 1, yet no row for the local player appears, because rows
    // are made by OnGroupState and not by the reply.
    venue.game.Override(Routes::joinGameGroup, {{"code", 1}});
    Click("GroupListCell2/JoinBtn");
    EXPECT_FALSE(IsShown("LoadingPanel"));
    EXPECT_FALSE(IsShown("LocalMemberCell"));

    // A player new to the team goes on top, while one already there keeps its place and only
    // changes its number. So b3 arrives above 夜枭5, and b1 turns from 山猫4 into 山猫9 at the bottom.
    Move("b3", 1, 3);
    Move("b1", 1, 9);
    EXPECT_THAT(Team(1), ElementsAre("灰狼3", "夜枭5", "山猫9"));
    Move("b4", -1, -1);
    Push("OnLeaveRoom", {{"id", "b5"}});
    EXPECT_THAT(Team(2), IsEmpty());
}

TEST_F(PreGameLobbyTest, TheOwnerMarkAndTheStartButtonFollowTheLastOwner) {
    EnterRoom(GAME_TYPE::TuanDui);
    Move("u1", 1, 1);
    // The rows are not sorted by number: 1 is on top as the latest arrival, and 5 stays above 4.
    EXPECT_THAT(Team(1), ElementsAre("游骑兵1房主", "夜枭5", "山猫4"));
    EXPECT_FALSE(IsShown("StartBtn"));
    Push("OnRoomOwner", {{"owner", "u1"}});
    EXPECT_TRUE(IsShown("StartBtn"));

    Push("OnRoomOwner", {{"owner", "b3"}});
    EXPECT_FALSE(IsShown("StartBtn"));
    Move("u1", 1, 2);
    // b3 became the owner before joining this team, so the mark has to be applied when its row is
    // made.
    Move("b3", 1, 6);
    EXPECT_THAT(Team(1), ElementsAre("灰狼6房主", "游骑兵2", "夜枭5", "山猫4"));
}

TEST_F(PreGameLobbyTest, OwningNeedsATeamAndStartingNeedsEveryoneInOne) {
    EnterRoom(GAME_TYPE::MaiBao);
    Click("RoomOwner");
    EXPECT_EQ(TipText(), "请先加入队伍");
    AnswerTip();
    Click("GroupListCell1/JoinBtn");
    Click("RoomOwner");
    // One request only: the press made before joining a team ended at the tip.
    EXPECT_THAT(venue.game.Received(Routes::beRoomOwner), ElementsAre(Json{{"roomId", "r3"}}));

    // Changed on the server's side with no push from the test, and the start must still be
    // refused.
    venue.game.GetRoom(GAME_TYPE::MaiBao).Get("b1").team = -1;
    Click("StartBtn");
    EXPECT_EQ(TipText(), "有人未加入队伍，无法开始游戏");
}

TEST_F(PreGameLobbyTest, ARunningQuickGameCanOnlyBeJoined) {
    venue.game.Override(Routes::enterRoom,
                        {{"code", 1}, {"data", Json::array()}, {"ownerId", "b1"}, {"game", {{"state", 2}}}});
    venue.game.Override(Routes::joinStartGame, {{"code", 1}});
    EnterRoom(GAME_TYPE::SuZhan);
    Click("StartBtn2");
    EXPECT_EQ(TipText(), "请先加入队伍");
    AnswerTip();

    // A team and the ownership would bring up the start button in a waiting room. Here the game
    // already runs, so StartBtn2 stays the way in.
    Move("u1", 2, 1);
    Push("OnRoomOwner", {{"owner", "u1"}});
    EXPECT_FALSE(IsShown("StartBtn") || IsShown("RoomOwner"));
    EXPECT_TRUE(IsShown("GameInitPanel/Tip"));
    Click("StartBtn2");
    // Again a single request, from the press made after joining a team.
    EXPECT_THAT(venue.game.Received(Routes::joinStartGame), ElementsAre(Json::object()));
}

TEST_F(PreGameLobbyTest, BackLeavesTheRoomForTheVenueList) {
    EnterRoom(GAME_TYPE::TuanDui);
    Click("MenuPanel/Back");
    EXPECT_TRUE(IsShown("ShopCell"));
    EXPECT_THAT(venue.game.Received(Routes::leaveRoom), ElementsAre(Json{{"roomId", "r2"}}));
}

}  // namespace
}  // namespace skirmish

/*
 * Checks what the display shows when a player dies or a match ends, and how the player gets back
 * to the lobby from there. A test joins a match in one mode with Play, then changes the match or
 * pushes a result as raw JSON, and reads the widgets back as lines of text. What the client sent
 * is read from venue.game, sorted by route. The same payload is read differently in different
 * modes, so the mode given to Play is part of each expectation. The tests at the end cover the
 * team sheet, which is filled from one fixed reply.
 */
#include "HudTest.h"
#include "battle/PlayerManager.h"
#include "framework/Utils.h"
#include "net/NetManager.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The two sheets share the inner path of their rows, so the first part alone decides which sheet a
// Table call reads.
constexpr auto kResultRows = "GamePlayerResult/ResultPanel/Scroll View/Viewport";
constexpr auto kTeamRows = "TeammateStatePanel/ResultPanel/Scroll View/Viewport";
constexpr auto kEndButton = "RoleStatePanel/EndBtn";

// The last row tests two limits. Its name holds a tag that must appear as plain characters, and
// its score is 70000 * 70000 = 4900000000, which does not fit in 32 bits.
constexpr auto kThreePlayers = R"({"group": {"1": 4, "2": 6}, "win": 1, "data": [
    {"userId": "b1", "name": "甲", "kill": 3, "dps": 120},
    {"userId": "u1", "name": "乙", "kill": 0, "dps": 50},
    {"userId": "b3", "name": "<b>丙", "kill": 70000, "dps": 70000}]})";

class HudResultsTest : public HudTest {
protected:
    // Changes the state on the match, not on the widgets, so the display has to react by itself.
    // Settle gives it the time to do so before the next check.
    void Die() {
        match->SetState(Me(), ROLE_STATE::DEAD);
        Settle();
    }

    void Finish() {
        match->Finish();
        Settle();
    }

    // Waits for the scene and the room flag together, because one may change before the other.
    // TryFind is used because a missing canvas is the expected outcome here.
    void ExpectLeftTheRoom() {
        AdvanceUntil([&] { return Scene() == "lobby" && !NetManager::Instance().isInRoom; });
        EXPECT_FALSE(TryFind("GameCanvas"));
    }

    // Names the right side first, so the red team leads the text, as the expectations show.
    std::string Totals() const { return Line(Find("ResultPanel/Groups"), {"Right/Name", "Left/Name"}); }
};

TEST_F(HudResultsTest, TheEndOfTheGameEndsTheCountdownToARevival) {
    Play(GAME_TYPE::SuZhan);
    Die();
    ASSERT_TRUE(IsShown("TimeNoticePanel"));
    // Clears the record just before the end, so the last check sees nothing but messages sent
    // afterwards. The ten seconds give a countdown that was merely hidden the chance to betray
    // itself with a request.
    venue.game.ForgetReceived();
    Finish();
    EXPECT_FALSE(IsShown("TimeNoticePanel"));
    Advance(10);
    EXPECT_THAT(venue.game.Received("game.playerHandler.reAlive"), IsEmpty());
}

TEST_F(HudResultsTest, PlayerResultsFillBothSheetsAndASecondReplacesTheFirst) {
    Play(GAME_TYPE::TuanDui);
    Push(NetEvents::OnGamePlayerResult, kThreePlayers);
    // The last column is kills times dps: 3 * 120 = 360, and 0 kills give 0 whatever the dps.
    EXPECT_THAT(Table(kResultRows, kColumns),
                ElementsAre("1 甲 3 120 360", "2 乙 0 50 0", "3 <b>丙 70000 70000 4900000000"));
    // The own cell keeps rank 2 from the full list but carries the local player's name, not the 乙
    // of the payload.
    EXPECT_EQ(Line(Find("PersonResultCell"), kColumns), "2 " + PlayerManager::Instance().playerName + " 0 50 0");
    EXPECT_EQ(Totals(), "红队击杀: 6 蓝队击杀: 4");
    EXPECT_TRUE(IsShown("Right/Win") && !IsShown("Left/Win") && !IsShown("DogFall"));

    // The first entry has no name and gets no row, yet it still uses up a rank, so 丁 stands at 2.
    // Without a "win" the match counts as a draw, and the win mark of the first result must go.
    Push(NetEvents::OnGamePlayerResult,
         R"({"group": {}, "data": [{"userId": "x"}, {"name": "丁", "kill": 1, "dps": 2}]})");
    EXPECT_THAT(Table(kResultRows, kColumns), ElementsAre("2 丁 1 2 2"));
    EXPECT_TRUE(IsShown("DogFall") && !IsShown("Right/Win"));

    // The two sheets lie on top of each other: closing the first uncovers the personal one, and
    // after both are closed the menu button works again.
    Click("GamePlayerResult/EndBtn");
    EXPECT_FALSE(IsShown("GamePlayerResult"));
    EXPECT_TRUE(IsShown("PersonResult"));
    Click("PersonResult/EndBtn");
    Click("MenuBtn");
    EXPECT_TRUE(IsShown("GamePopPanel")) << "the display takes input again";
}

TEST_F(HudResultsTest, InZhanDianTheTotalsAreCaptures) {
    Play(GAME_TYPE::ZhanDian);
    Push(NetEvents::OnGamePlayerResult, kThreePlayers);
    // Red shows the figure under "1" here. In TuanDui the same payload gives red the 6 stored
    // under "2".
    EXPECT_EQ(Totals(), "红队占领: 4 蓝队占领: 6");
}

TEST_F(HudResultsTest, ScoreSheetsPutRedOnTheRightAndStayShutForABadResult) {
    Play(GAME_TYPE::MaiBao);
    // Each payload is wrong in its own way: a team key that is no number, a list where an object
    // belongs, and an object where a list belongs.
    Push(NetEvents::OnGameGroupResult, R"({"data": {"red": 2}, "info": 1})");
    Push(NetEvents::OnGameRound, R"({"data": [1, 2]})");
    Push(NetEvents::OnGamePlayerResult, R"({"data": {}})");
    EXPECT_FALSE(IsShown("GroupResult") || IsShown("RoundResult") || IsShown("GamePlayerResult"));

    // Group results use the keys "1" and "2", rounds use "group1" and "group2". In both, the first
    // team belongs on the right, so the pairs read 1 2 and 2 1 from left to right.
    Push(NetEvents::OnGameGroupResult, R"({"data": {"1": 2, "2": 1}, "info": 1})");
    Push(NetEvents::OnGameRound, R"({"data": {"group1": 1, "group2": 2}})");
    EXPECT_EQ(Line(Find("GroupResult/ResultPanel"), {"Left/Value", "Right/Value"}), "1 2");
    EXPECT_EQ(Line(Find("RoundResult/ResultPanel"), {"Left/Value", "Right/Value"}), "2 1");
}

// In this mode a death neither opens the state panel nor asks for the battle record. The end of
// the game does open the results, without team totals.
TEST_F(HudResultsTest, WithRevivalOnlyTheEndOfTheGameCoversTheDisplay) {
    Play(GAME_TYPE::ZiYou);
    Die();
    Advance(3);
    EXPECT_FALSE(IsShown("RoleStatePanel"));
    EXPECT_THAT(venue.game.Received(Routes::getBattleRecord), IsEmpty());

    Finish();
    EXPECT_EQ(TextOf("Notice/Text"), "游戏已结束，再来一局吧！");
    EXPECT_TRUE(IsShown("GamePlayerResult") && !IsShown("ResultPanel/Groups"));
    Click(kEndButton);
    ExpectLeftTheRoom();
    // A room that is left normally takes one leaveRoom with the room's id. The plain leave route
    // stays unused, unlike after a refusal.
    EXPECT_THAT(venue.game.Received(Routes::leaveRoom), ElementsAre(Json{{"roomId", "r6"}}));
    EXPECT_THAT(venue.game.Received(Routes::leave), IsEmpty());
}

TEST_F(HudResultsTest, ADeathInHuangYeShowsTheOwnRecordAndLetsThePlayerLeave) {
    Play(GAME_TYPE::HuangYe);
    // Set before the death, so that the sheet has a value other than zero to show.
    Me().tally.kill = 2;
    Die();
    EXPECT_THAT(TextOf("Notice/Text"), StartsWith("您已战败"));
    EXPECT_FALSE(IsShown("PersonResult"));
    // The notice appears at once but the sheet follows later, hence one check before the wait and
    // one after it.
    Advance(3.1);
    EXPECT_TRUE(IsShown("PersonResult"));
    EXPECT_EQ(TextOf("PersonResultCell/td3"), "2");
    Click(kEndButton);
    ExpectLeftTheRoom();
}

// While the round is still running, the end button gives a tip and the player stays.
TEST_F(HudResultsTest, InMaiBaoTheDeadWaitAndOnlyTheLastRoundLeavesTheRoom) {
    Play(GAME_TYPE::MaiBao);
    Die();
    Advance(3.1);
    Click(kEndButton);
    EXPECT_EQ(TipText(), "游戏未结束,请等待");
    AnswerTip();
    Click("MenuBtn");
    Click("GamePopPanel/MenuPanel/CloseBtn");

    // The first Play was round one. Ending it leads to the game lobby and round 2/3, ending that
    // one to 3/3, and the third end, after the loop, leads out of the room. The state panel of the
    // earlier death must not carry over into a new round.
    for (const char* round : {"2/3", "3/3"}) {
        Finish();
        Click(kEndButton);
        AdvanceUntil([&] { return Scene() == "gamelobby"; });
        Play(GAME_TYPE::MaiBao);
        EXPECT_EQ(TextOf("GameRound"), round);
        EXPECT_FALSE(IsShown("RoleStatePanel"));
    }
    Finish();
    Click(kEndButton);
    ExpectLeftTheRoom();
}

TEST_F(HudResultsTest, TheMenuChangesGearAndLeavesEvenWhenTheServerRefuses) {
    Play(GAME_TYPE::SuZhan);
    Click("MenuBtn");
    EXPECT_EQ(TextOf("RoomIndex/Value"), "房间编号:" + Utils::ToText(match->room.record.at("index")));
    Click("ChangeDeviceBtn");
    EXPECT_TRUE(IsShown("GamePopPanel") && IsShown("ChangeDevicePanel"));
    Click("SearchBluetoothPanel/noBtn");
    EXPECT_FALSE(IsShown("GamePopPanel") || IsShown("ChangeDevicePanel"));

    // The refusal must not hold the player back or cause a second try: leaveRoom is sent once, and
    // the last message is leave.
    venue.game.Override(Routes::leaveRoom, {{"code", 500}});
    Click("MenuBtn");
    Click("GamePopPanel/MenuPanel/ExitBtn");
    ExpectLeftTheRoom();
    EXPECT_EQ(venue.game.Received(Routes::leaveRoom).size(), 1);
    EXPECT_EQ(venue.game.ReceivedRoutes().back(), Routes::leave);
}

class HudTeamTest : public HudTest {
protected:
    // Gives each group one row with its own number, so the number alone shows which group a table
    // was filtered for: 4, 6 or 8.
    void SetUp() override {
        HudTest::SetUp();
        venue.game.Override(Routes::getAllRecordInfo, Json::parse(R"({"code": 1, "data": [
            {"group": 1, "no": 4, "name": "甲", "kill": 2, "beKill": 5},
            {"group": 2, "no": 6, "name": "乙", "kill": 1, "beKill": 0},
            {"group": 3, "no": 8, "name": "丙", "kill": 0, "beKill": 0}]})"));
    }
};

// Joining group 2 makes its tab the first one shown. The last column is kills minus deaths, so 2
// and 5 give -3.
TEST_F(HudTeamTest, OpensOnTheOwnTeamForFiveSeconds) {
    Play(GAME_TYPE::TuanDui, 2);
    Click("GroupBtn");
    EXPECT_THAT(Table(kTeamRows, kColumns), ElementsAre("6 乙 1 0 1"));
    Click("TabBar/Tab1");
    EXPECT_THAT(Table(kTeamRows, kColumns), ElementsAre("4 甲 2 5 -3"));
    EXPECT_TRUE(IsShown("Tab1/frame") && !IsShown("Tab2/frame"));
    Advance(5.1);
    EXPECT_FALSE(IsShown("TeammateStatePanel"));
}

TEST_F(HudTeamTest, ASquadSeesItselfOnceWhenTwoRepliesArriveTogether) {
    Play(GAME_TYPE::HuangYe, 3);
    // Holding the replies until all clicks are done makes them arrive together. A table that added
    // rows for each reply would list 丙 twice.
    venue.game.Hold(Routes::getAllRecordInfo);
    for (int click = 0; click < 3; ++click) Click("GroupBtn");
    venue.game.Release(Routes::getAllRecordInfo);
    Settle();
    EXPECT_THAT(Table(kTeamRows, kColumns), ElementsAre("8 丙 0 0 0"));
    EXPECT_FALSE(IsShown("TeammateStatePanel/TabBar"));
}

}  // namespace
}  // namespace skirmish

/*
 * Runs the game against a simulated gear and checks both directions: the frames written to it, and
 * the game's answer to hits, trigger pulls, reloads, battery readings and restarts. Joining sets
 * the gear up step by step and polls until its state agrees, while the role state decides whether
 * the gun is locked. Tests read the gear's final state where the outcome matters and its written
 * frames where the order does.
 */
#include "battle/MatchFixture.h"
#include "battle/worn/PlayerClip.h"
#include "battle/worn/PlayerHelmet.h"
#include "net/GameClient.h"

namespace skirmish {
namespace {

using namespace testing;

constexpr auto kLock = "55aa022b002dfe";
constexpr auto kUnlock = "55aa022b012efe";

class GearControlTest : public MatchFixture {
protected:
    // Polls come at their own pace, and one between two set-up frames would break the unbroken run
    // that the first test looks for.
    std::vector<std::string> FramesButPolls() const {
        auto frames = gear.written;
        std::erase(frames, "55aa014849fe");
        return frames;
    }
};

TEST_F(GearControlTest, JoiningSetsTheGearUpLockedAndPollsUntilItAgrees) {
    EnterRoom(GAME_TYPE::TuanDui);
    venue.game.GetRoom(GAME_TYPE::TuanDui).Get("u1").number = 3;
    // Drops what was written before the join, so that the frames below belong to the set-up.
    gear.written.clear();
    JoinMatch(GAME_TYPE::TuanDui);
    Advance(8);

    EXPECT_THAT(Json(FramesButPolls()).dump(),
                HasSubstr(R"("55aa020a0713fe","55aa03200996c2fe","55aa02210326fe","55aa0229022dfe",)"
                          R"("55aa012e2ffe","55aa022b002dfe","55aa0260086afe")"));
    EXPECT_THAT(logLines, Not(HasLine("错误")));
    EXPECT_TRUE(log.Has("all params is done"));
    // Once gear and game agree the polling must stop, so 5 more seconds bring no poll.
    gear.written.clear();
    Advance(5);
    EXPECT_THAT(gear.Written("48"), IsEmpty());
}

TEST_F(GearControlTest, ALivingPlayerEndsUnlockedHoweverEarlyTheStateComes) {
    // The set-up itself locks the gun. With no delay, or with one second, the ALIVE state can come
    // before that lock is written, and the last lock frame must still be the unlocking one.
    for (const double delay : {0.0, 1.0}) {
        auto& match = JoinMatch(GAME_TYPE::TuanDui);
        if (delay > 0) Advance(delay);
        PushState(ROLE_STATE::ALIVE);
        Advance(10);
        EXPECT_EQ(gear.Written("2b").back(), kUnlock) << delay;
        BackToRoom(match);
        Advance(5);
    }
}

TEST_F(GearControlTest, AResetInMidGameRestoresWhatTheRoleStateAllows) {
    StartMatch(GAME_TYPE::MaiBao);
    for (const auto state : {ROLE_STATE::DEAD, ROLE_STATE::ALIVE, ROLE_STATE::RESCUE}) {
        // A rescue time of 60 outlasts the 3 + 8 seconds of each round, so the wait cannot run out
        // and change the state.
        PushState(state, {{"time", 60}, {"kill", "b3"}});
        Advance(3);
        // The restart loses the gear's settings in mid-game. Lock and light must come back as the
        // role demands: both off for ALIVE, both on for DEAD and RESCUE.
        gear.Restart();
        Advance(8);
        EXPECT_TRUE(gear.state.started);
        EXPECT_EQ(gear.state.locked, state != ROLE_STATE::ALIVE);
        EXPECT_EQ(gear.state.lit, state != ROLE_STATE::ALIVE);
    }
    EXPECT_THAT(logLines, Contains("游戏中硬件自动重置").Times(3));
}

TEST_F(GearControlTest, LeavingInMidGameEndsTheGameOnTheGearForGood) {
    JoinMatch(GAME_TYPE::TuanDui);
    // One second after the join the set-up is still under way. The 15 seconds after the exit give
    // leftover steps time to show, and none may start the game on the gear again or poll it.
    Advance(1);
    GameClient::Instance().Leave(RoomExit::Menu);
    WaitUntil([&] { return Scene() == "lobby"; });
    Advance(15);

    EXPECT_FALSE(gear.state.started);
    EXPECT_THAT(gear.Written("48"), IsEmpty());
    EXPECT_EQ(Players().curGameState, GameState::INIT);
    EXPECT_THAT(Players().players, ElementsAre(&Avatar()));
}

TEST_F(GearControlTest, ValuesBeyondAByteBlockNothing) {
    StartMatch(GAME_TYPE::TuanDui);
    // The three values are too large for one byte. The clip is cut from 300 to 255, while player
    // number 256 is refused with a single error line, and the set-up still runs to its end.
    Avatar().playerClip->bulletNum = 300;
    Avatar().playerHelmet->endurance = 400;
    Avatar().playerNo = 256;
    log.Clear();
    Players().gear.SetEquipInfo();
    Players().gear.HandleHardwareGameData1();
    Advance(10);

    EXPECT_THAT(gear.Written("27"), ElementsAre(StartsWith("55aa052701ff0164")));
    EXPECT_EQ(gear.state.clipBullets, 255);
    EXPECT_EQ(gear.state.playerNo, 1);
    EXPECT_EQ(gear.Written("2b").back(), kLock);
    EXPECT_THAT(logLines, Contains(HasSubstr("设置用户编号出错")).Times(1));
    EXPECT_TRUE(log.Has("all params is done"));
}

TEST_F(GearControlTest, ThePollRepairsWhatTheGearLost) {
    JoinMatch(GAME_TYPE::TuanDui);
    Advance(2.9);
    // Both values are changed behind the game's back, so just a comparison with the gear's answers
    // can reveal it.
    gear.state.gameMode = gear.state.playerNo = 99;
    Advance(8);
    EXPECT_EQ(gear.state.gameMode, 7);
    EXPECT_EQ(gear.state.playerNo, Avatar().playerNo);
}

TEST_F(GearControlTest, AnUnansweredResetOffersARetry) {
    ConnectGear();
    gear.silent = true;
    Players().gear.HardReset();
    // No question yet after 2 seconds, but one after 5.1, so the reset is given up in between.
    Advance(2);
    EXPECT_EQ(TipText(), "");
    Advance(3.1);
    ASSERT_EQ(TipText(), "硬件重置失败,是否重试?");

    gear.silent = false;
    AnswerTip("是");
    Advance(6);
    EXPECT_EQ(TipText(), "");
    // The list holds one frame, so the unanswered first try wrote no lock or unlock.
    EXPECT_THAT(gear.Written("2b"), ElementsAre(kUnlock));
}

TEST_F(GearControlTest, ThreeBatteryReadingsChangeTheVerdict) {
    Players().isInGameScene = true;
    // Ten readings that swing to both sides give exactly two lines, one low and one recovered. A
    // lone reading on the other side, like the 80 or the 5, adds none.
    for (const int level : {30, 80, 20, 25, 10, 90, 5, 90, 90, 90}) Players().battery.CountBattery(level);
    EXPECT_THAT(logLines, ElementsAre(HasSubstr("低电量,锁枪 25,请更换电池"), HasSubstr("电量恢复，解锁枪")));
}

using HitTest = GearControlTest;

TEST_F(HitTest, OnlyAnEnemyInRangeHitsALivingPlayer) {
    StartMatch(GAME_TYPE::TuanDui);
    venue.game.Override(Routes::beShot, nullptr);
    PlacePlayer({});

    struct Case {
        ROLE_STATE state;
        int shooterNo;
        Vec2 enemyAt;
        std::string line;
    };
    // The text gives the distance rounded up: 31.2 becomes 32 and 30.01 becomes 31. Number 6 is
    // b3, an enemy, 4 is a team mate and 77 belongs to nobody. In the states INIT and NONE a hit
    // is dropped without a line, and no case reaches the venue.
    for (const auto& [state, shooterNo, enemyAt, line] : std::vector<Case>{
             {ROLE_STATE::ALIVE, 6, {31.2F, 0}, "32 米范围外无效攻击"},
             {ROLE_STATE::ALIVE, 6, {30.01F, 0}, "31 米范围外无效攻击"},
             {ROLE_STATE::ALIVE, 4, {}, "同组射击无效"},
             {ROLE_STATE::ALIVE, Avatar().playerNo, {}, "射击无效"},
             {ROLE_STATE::ALIVE, 77, {}, "无效的射击者id77,击中位置:2"},
             {ROLE_STATE::DEAD, 6, {}, "已阵亡"},
             {ROLE_STATE::RESCUE, 6, {}, "已阵亡"},
             {ROLE_STATE::INIT, 6, {}, ""},
             {ROLE_STATE::NONE, 6, {}, ""},
         }) {
        Avatar().state = state;
        Other("b3").PlaceAt(enemyAt);
        logLines.clear();
        gear.BeHit(2, shooterNo);
        Settle();
        EXPECT_EQ(logLines,
                  line.empty() ? std::vector<std::string>() : std::vector{"<color=#ff0000ff>" + line + "</color>"});
    }
    EXPECT_THAT(venue.game.Received(Routes::beShot), IsEmpty());

    Avatar().state = ROLE_STATE::ALIVE;
    // The distance is the root of 18² + 24², exactly 30 metres, which still counts as in range.
    Other("b3").PlaceAt({18, 24});
    gear.BeHit(2, 6);
    Settle();
    EXPECT_EQ(Json(venue.game.Received(Routes::beShot)).dump(), R"([{"pos":2,"index":6,"fid":"b3"}])");
    EXPECT_EQ(Played("beshot1"), 1);
}

TEST_F(HitTest, InTheFreeForAllATeamMateHitsFromAnyDistance) {
    StartMatch(GAME_TYPE::ZiYou);
    // Number 4 is refused as a team mate in the team game, and 500 metres is far beyond its range;
    // here the hit must cost blood all the same.
    Other("b1").PlaceAt({500, 0});
    gear.BeHit(2, 4);
    Settle();
    EXPECT_LT(Avatar().blood, 100);
}

using ClipTest = GearControlTest;

TEST_F(ClipTest, AReloadDrawsOnTheReserveUntilItIsEmpty) {
    StartMatch(GAME_TYPE::TuanDui);
    Push("OnProperty", {{"bullet", 100}});
    // A clip of 150 less 130 shots leaves the 20 reported below.
    gear.PullTrigger(130);
    Advance(5);
    EXPECT_THAT(topLines, Contains("弹药不足，请换弹夹"));
    EXPECT_EQ(Sent(Routes::updateBullet, "num").back(), 20);

    gear.Reload();
    Advance(2);
    // The 20 left and the whole reserve of 100 make 120, with nothing in reserve.
    EXPECT_EQ(Json(venue.game.Received(Routes::reload)).dump(), R"([{"num":120,"total":0}])");
    EXPECT_EQ(gear.state.bullets, 120);
    EXPECT_EQ(Played("bullet_lower_100"), 1);

    // With the reserve empty the reload fails: the gun locks and the line shows the way back to
    // the start point.
    gear.Reload();
    Advance(2);
    EXPECT_TRUE(gear.state.locked);
    EXPECT_THAT(topLines, Contains("子弹耗尽,请回出生点"));
    EXPECT_GT(Find("linkLine").Get("length").toFloat(), 1);

    PushState(ROLE_STATE::DEAD);
    gear.Reload();
    Settle();
    EXPECT_THAT(logLines, Contains("死亡状态，无法换弹"));
}

TEST_F(ClipTest, QuickGamesReloadForEverAndWarnEverySixHundredShots) {
    StartMatch(GAME_TYPE::SuZhan);
    // Four clips of 150 are the 600 shots that bring the one warning.
    for (int clip = 0; clip < 4; ++clip) {
        ASSERT_TRUE(gear.PullTrigger(150));
        gear.Reload();
        Advance(2);
    }
    Advance(20);
    // The reserve stays at 1000 after each reload, so here the clips cost nothing.
    EXPECT_EQ(Sent(Routes::reload, "total"), Json({1000, 1000, 1000, 1000}));
    EXPECT_THAT(topLines, Contains("弹夹空，请换弹夹").Times(4));
    EXPECT_THAT(topLines, Contains("电子弹药不足").Times(1));
    EXPECT_EQ(Played("renewbullet"), 3);
}

}  // namespace
}  // namespace skirmish

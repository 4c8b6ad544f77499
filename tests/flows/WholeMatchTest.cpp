// Each game type, played from the login screen to its result and back to the lobby.

#include "Playthrough.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "venue/Grounds.h"

namespace skirmish {
namespace {

using testing::SizeIs;
namespace Grounds = venue::Grounds;

// Plays each game type from login to result through the screen and the simulated gear, while other
// players are moved and shot on the server. Begin logs in, links the gear and picks a team, and
// BeginRound starts a round and unlocks the gun. After the type's own events,
// ReadTheResultAndLeave checks the result and the way back. That last step expects a recorded win,
// so every test has to end with the player's team winning.
constexpr int kRed = 1;
// The team numbers also index Room().roundsWon and Match().score.
constexpr int kBlue = 2;

class WholeMatch : public Playthrough {
protected:
    void Begin(GAME_TYPE type, int team) {
        LogIn();
        LinkGear();
        ChooseRoom(type);
        PickTeam(team);
        BeginRound();
    }

    void BeginRound() {
        PressStart();
        WaitForGear();
        EXPECT_TRUE(gear.state.started);
        EXPECT_EQ(gear.state.playerNo, Served().number);
        // The gear has started but is still locked: no shot may be fired until GetIntoPlay has
        // brought the player to life.
        EXPECT_FALSE(gear.PullTrigger());
        GetIntoPlay();
        ExpectGun(/*locked=*/false);
    }

    // Waits for the gear first, since a command still on its way would show the old lock. The
    // light goes with the lock.
    void ExpectGun(bool locked) {
        WaitForGear();
        EXPECT_EQ(gear.state.locked, locked);
        EXPECT_EQ(gear.state.lit, locked);
    }

    /// Those who fall come back, until the kills have won the match.
    void WinByKills(const std::vector<std::string>& enemies) {
        while (!Match().IsOver()) {
            for (const auto& id : enemies) {
                // Asked again for each enemy, as a kill in mid-list may win the match. Three
                // enemies and ten kills take four passes: 3, 6, 9 and 10.
                if (!Match().IsOver()) ShootDown(id);
                Match().Revive(Served(id));
            }
            // Those revived can't be hurt at first; without this wait the next pass would shoot in
            // vain.
            Advance(venue::Match::kInvincibleSeconds + 0.5);
        }
    }

    void DieAndComeBackByTheClock(std::string_view killer) {
        BeShotDownBy(killer);
        EXPECT_EQ(TextOf("TimeNoticePanel/Desc"), "阵亡锁枪,10秒后复活");
        ExpectGun(/*locked=*/true);
        // Half of the announced 10 seconds: the player must still be dead here, which rules out an
        // early revival.
        Advance(5);
        EXPECT_TRUE(Me().isDead());
        WaitForState(ROLE_STATE::ALIVE);
        ExpectGun(/*locked=*/false);
        EXPECT_EQ(Me().blood, 100);
    }

    void DieAndComeBackAtTheStartPoint(std::string_view killer) {
        BeShotDownBy(killer);
        ExpectGun(/*locked=*/true);
        EXPECT_TRUE(Me().isDead());
        // No timer helps in these types: the player stays down, gun locked, until back at the
        // start point.
        GetIntoPlay();
        ExpectGun(/*locked=*/false);
        EXPECT_EQ(Me().blood, 100);
    }

    void ExpectTeamTotals(std::string_view red, std::string_view blue) {
        EXPECT_EQ(TextOf("Groups/Right/Name"), red);
        EXPECT_EQ(TextOf("Groups/Left/Name"), blue);
    }

    void NextRound(int team) {
        EXPECT_TRUE(IsShown("RoundResult"));
        WaitForGear();
        EXPECT_FALSE(gear.state.started);
        // Between rounds this button leads to the room's lobby, whereas after the whole match it
        // leaves for the main one.
        Click("RoleStatePanel/EndBtn");
        ASSERT_EQ(Scene(), "gamelobby");
        // Picked only on a change of side, as the room keeps the team from the last round.
        if (team != Served().team) PickTeam(team);
        BeginRound();
    }

    void ReadTheResultAndLeave() {
        ASSERT_TRUE(Match().IsOver());
        EXPECT_EQ(TextOf("RoleStatePanel/Notice/Text"), "游戏已结束，再来一局吧！");
        EXPECT_TRUE(IsShown("PersonResult"));
        // One row for each player in the room.
        EXPECT_THAT(FindAllShown("GamePlayerResult/ResultPanel/Scroll View/Viewport/Content").at(0).Children(),
                    SizeIs(Room().players.size()));
        WaitForGear();
        EXPECT_FALSE(gear.state.started);

        Click("RoleStatePanel/EndBtn");
        EXPECT_EQ(Scene(), "lobby");
        EXPECT_EQ(TipText(), "");
        EXPECT_FALSE(NetManager::Instance().isInRoom);
        EXPECT_EQ(venue.game.LinkCount(), 0);
        EXPECT_EQ(venue.records.FindById("u1")->history.at(0).at("result"), 1) << "it counts as won";
    }
};

TEST_F(WholeMatch, SurvivalWithRescuesAndTheCircle) {
    Begin(GAME_TYPE::HuangYe, kRed);

    BeShotDownBy("b3");
    EXPECT_EQ(Me().state, ROLE_STATE::RESCUE);
    EXPECT_EQ(TextOf("TimeCountPanel/MsgMiddle/Text"), "请原地等待队友救援");
    ExpectGun(/*locked=*/true);
    Match().Rescue(Served("b1"), Served());
    ExpectGun(/*locked=*/false);
    EXPECT_FALSE(IsShown("TimeCountPanel"));

    // Now the roles are swapped: b1 goes down and the player does the rescuing, holding the card
    // for 5.5 seconds.
    Match().Wound(Served("b3"), Served("b1"), 100, 1);
    WalkTo(Served("b1").position);
    Hold("RealiveCard", 5.5);
    EXPECT_EQ(Served("b1").state, ROLE_STATE::ALIVE);

    // The circle passes over a player who stays at its edge, and the signal drains until they follow it.
    WalkTo({43, 0});
    EXPECT_THAT(venue.game.Received(Routes::updateSignal), SizeIs(0));
    AdvanceUntil([] { return Me().signal < 100; }, 70);
    CarryGearTo({10, 2});
    // Once the player is back inside the circle, six more seconds must not lower the signal any
    // further.
    const int signal = Me().signal;
    Advance(6);
    EXPECT_EQ(Me().signal, signal);

    // b1, rescued above, is left standing beside the player.
    for (const char* id : {"b2", "b3", "b4", "b5"}) ShootDown(id);
    AdvanceUntil([this] { return Match().IsOver(); }, 1);
    ReadTheResultAndLeave();
}

TEST_F(WholeMatch, TeamFightWithRevivalAtTheStartPoint) {
    Begin(GAME_TYPE::TuanDui, kRed);
    CarryGearTo({10, 5});
    DieAndComeBackAtTheStartPoint("b3");
    WinByKills({"b3", "b4", "b5"});
    // Blue's single kill is the player's own death to b3.
    ExpectTeamTotals("红队击杀: 10", "蓝队击杀: 1");
    EXPECT_TRUE(IsShown("Groups/Right/Win"));
    ReadTheResultAndLeave();
}

TEST_F(WholeMatch, ThreeBombRoundsWithAPlantADeathAndADefusal) {
    const Vec2 site = Grounds::kBombSites[0];
    Begin(GAME_TYPE::MaiBao, kRed);
    WalkTo(site);
    Hold("C4Point", 5.5);
    EXPECT_FALSE(IsShown("LeftMenuPanel/C4Point"));
    EXPECT_FALSE(Match().IsOver());
    // With the bomb planted and nobody to clear it, the round runs out within 46 seconds and goes
    // to red.
    AdvanceUntil([this] { return Match().IsOver(); }, 46);
    EXPECT_EQ(Room().roundsWon[kRed], 1);

    NextRound(kRed);
    BeShotDownBy("b3");
    ExpectGun(/*locked=*/true);
    Click("RoleStatePanel/EndBtn");
    EXPECT_EQ(TipText(), "游戏未结束,请等待");
    AnswerTip();
    // The player is already dead, so the fall of b1 and b2 leaves no red player and blue takes the
    // round.
    for (const char* id : {"b1", "b2"}) Match().Wound(Served("b3"), Served(id), 100, 1);
    AdvanceUntil([this] { return Match().IsOver(); }, 1);
    EXPECT_EQ(Room().roundsWon[kBlue], 1);

    // Changing to blue puts the player on the clearing side, and a second round won by blue ends
    // the match as the player's win.
    NextRound(kBlue);
    auto& carrier = Served("b1");
    Match().Move(carrier, site);
    // The id is copied out of the bag, so it stays valid even if planting removes the entry.
    Match().Plant(carrier, std::string(carrier.bag.begin()->first));
    WalkTo(site);
    Hold("ClearC4", 5.5);
    EXPECT_EQ(Room().roundsWon[kBlue], 2);
    EXPECT_TRUE(IsShown("GroupResult"));
    ReadTheResultAndLeave();
}

TEST_F(WholeMatch, TwoCapturesWithADeathBetweenThem) {
    Begin(GAME_TYPE::ZhanDian, kBlue);
    WalkTo(Grounds::kCapturePoints[0]);
    AdvanceUntil([this] { return Match().score[kBlue] == 1; }, 30);
    // The death must not cost the point already taken: one more capture makes it 2 and ends the
    // match.
    DieAndComeBackAtTheStartPoint("b1");
    WalkTo(Grounds::kCapturePoints[1]);
    AdvanceUntil([this] { return Match().IsOver(); }, 35);
    ExpectTeamTotals("红队占领: 0", "蓝队占领: 2");
    EXPECT_TRUE(IsShown("Groups/Left/Win"));
    ReadTheResultAndLeave();
}

TEST_F(WholeMatch, QuickTeamFightWithTimedRevival) {
    Begin(GAME_TYPE::SuZhan, kBlue);
    DieAndComeBackByTheClock("b1");
    // Two enemies give two kills a pass, so ten take five passes.
    WinByKills({"b1", "b2"});
    ExpectTeamTotals("红队击杀: 1", "蓝队击杀: 10");
    ReadTheResultAndLeave();
}

TEST_F(WholeMatch, FreeForAllWhereTeamMatesAreEnemies) {
    Begin(GAME_TYPE::ZiYou, kRed);
    DieAndComeBackByTheClock("b1");
    // The list holds all five others, team mates included, and the result shows no team totals.
    WinByKills({"b1", "b2", "b3", "b4", "b5"});
    EXPECT_FALSE(IsShown("ResultPanel/Groups"));
    ReadTheResultAndLeave();
}

}  // namespace
}  // namespace skirmish

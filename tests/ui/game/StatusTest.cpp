/*
 * Checks the parts of the display that change during play: player data, clock, position, messages,
 * log and rescue countdown. Tell raises an event with ready values, while Push hands in JSON text
 * as the server would send it, and some events are tested both ways. Advance then lets time pass,
 * and the widgets are read back as text. Several waits stop just before or just after a limit, so
 * changing a duration in the display means changing the numbers here too.
 */
#include "HudTest.h"
#include "battle/PlayerManager.h"
#include "gear/BluetoothManager.h"
#include "map/gps/GPSManager.h"
#include "platform/core/Devices.h"
#include "support/FakeLocation.h"
#include "ui/game/status/GpsReadout.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using HudStatusTest = HudTest;

TEST_F(HudStatusTest, DrawsTheLocalPlayerFromTheJoinAndFromPushes) {
    Play(GAME_TYPE::TuanDui, 2);
    EXPECT_EQ(Line(Find("PlayerInfo"), {"Name", "State", "GroupState/Group", "GroupState/Index"}),
              PlayerManager::Instance().playerName + " 活动中 分组:蓝队 编号：1");
    EXPECT_EQ(Line(Find("BottomPanel"), {"Helmet/Value", "Armor/Value", "NewInfo/Bullet/Num"}), "80 100 150");

    // The bar is the blood divided by the room's configured maximum: 35 of 100 fills 0.35.
    Tell(NetEvents::OnProperty, Json{{"blood", 35}, {"bullet", 7}});
    EXPECT_EQ(TextOf("PlayerInfo/ProgressBg/ProgressBar/Text"), "35/100");
    EXPECT_FLOAT_EQ(FillOf("PlayerInfo/ProgressBg/ProgressBar"), 0.35F);
    EXPECT_EQ(TextOf("Bullet/Total"), "7");

    Push(NetEvents::OnKillInfo, R"({"userId": "u1", "kill": 3, "beKill": 2})");
    // Another player's figures must not overwrite the own ones, so the line still reads 3 2.
    Push(NetEvents::OnKillInfo, R"({"userId": "b1", "kill": 9, "beKill": 9})");
    EXPECT_EQ(Line(Find("PlayerInfo/Battle"), {"Kill", "Death"}), "3 2");

    Json helmet = match->field.Make("helmet_2");
    helmet["endurance"] = 0;
    Push(NetEvents::OnEquipChange, JsonText({{"data", helmet}}));
    EXPECT_EQ(TextOf("Helmet/Value"), "<color=#ff0000ff>0</color>");

    // The order matters: a rescue state that follows a death must not replace the text for dead.
    Tell(NetEvents::OnRoleState, ROLE_STATE::DEAD);
    Tell(NetEvents::OnRoleState, ROLE_STATE::RESCUE);
    EXPECT_EQ(TextOf("PlayerInfo/State"), "死亡");

    // With a maximum of zero, a plain division would give NaN, which equals nothing and would fail
    // the check. The bar has to come out empty instead.
    PlayerManager::Instance().curRoomInfo->gameConfig_blood = 0;
    Tell(NetEvents::OnBlood, Json{{"blood", 0}});
    EXPECT_EQ(FillOf("PlayerInfo/ProgressBg/ProgressBar"), 0);
}

// Hiding the panel must drop its subscriptions, and showing it must bring back exactly as many. A
// higher count would mean that events are handled twice.
TEST_F(HudStatusTest, ShowingTheDisplayAgainListensOnceAndResumesTheClock) {
    Play(GAME_TYPE::TuanDui);
    const auto& bus = EventManager::Instance();
    const std::size_t listening = bus.SubscriptionCount();
    Find("GamePanel").SetActive(false);
    Settle();
    EXPECT_LT(bus.SubscriptionCount(), listening);
    Advance(2);
    Find("GamePanel").SetActive(true);
    Settle();
    EXPECT_EQ(bus.SubscriptionCount(), listening);

    Tell(UIEvents::OnGameLeftTime, 100);
    // 100 seconds less one is 00:01:39. A second clock left over from before the panel was hidden
    // would take off more.
    Advance(1);
    EXPECT_EQ(TextOf("GameTime"), "00:01:39");
    BluetoothManager::Instance().OnGpsData(GPSData{.longitude = 113.923456, .latitude = 22.543219});
    EXPECT_EQ(Find("MenuPanel/GpsState").GetComponent<GpsReadout>()->count, 1);
}

TEST_F(HudStatusTest, ShowsFixesOfEitherSourceAndSwitchesBetweenThem) {
    JoinMatch(GAME_TYPE::TuanDui);
    BluetoothManager::Instance().OnGpsData(GPSData{.longitude = 113.923456, .latitude = 22.543219});
    // Seven significant digits are shown: 113.923456 becomes 113.9235 and 22.543219 becomes
    // 22.54322. Trailing zeros are dropped, as 116.39 and 40 show further down.
    EXPECT_EQ(TextOf("GpsState/Value"), "<color=#ffff00ff> 经:113.9235\n纬:22.54322</color>");

    const auto& location = static_cast<FakeLocation&>(Devices::Get<LocationService>());
    Advance(4);
    Click("MenuPanel/Toggle");
    Advance(4);
    EXPECT_TRUE(location.on);
    EXPECT_EQ(TextOf("GpsState/Value"), "<color=#ff0000ff> 经:116.39\n纬:40</color>");

    // Going back to the device must also switch the location service off, not just ignore its
    // fixes.
    Click("MenuPanel/Toggle");
    EXPECT_TRUE(PlayerManager::Instance().isDeviceGps);
    EXPECT_FALSE(location.on);
}

TEST_F(HudStatusTest, TheClockCountsDownWarnsOnceAtHalfTimeAndStops) {
    JoinMatch(GAME_TYPE::TuanDui);
    const auto warnings = [&] { return std::ranges::count(sound->played, "timeup1"); };
    const int half = PlayerManager::Instance().curRoomInfo->GetDuration() / 2;
    // 3726 seconds are 1 hour, 2 minutes and 6 seconds. Right after the join, 3.1 seconds take a
    // single second off the clock.
    Tell(UIEvents::OnGameLeftTime, 3726);
    EXPECT_EQ(TextOf("GameTime"), "01:02:06");
    Advance(3.1);
    EXPECT_EQ(TextOf("GameTime"), "01:02:05");

    // The first second leaves half + 1 and must stay silent, the next one reaches half and sounds
    // the warning.
    Tell(UIEvents::OnGameLeftTime, half + 2);
    Advance(1);
    EXPECT_EQ(warnings(), 0);
    Advance(1);
    EXPECT_EQ(warnings(), 1);

    // Runs past the end on purpose: the clock has to stay at zero, and the warning must not sound
    // again.
    Tell(UIEvents::OnGameLeftTime, 1);
    Advance(3);
    EXPECT_EQ(TextOf("GameTime"), "00:00:00");
    EXPECT_EQ(warnings(), 1);

    // One figure per team fills four fields, since the kills of one side are the deaths of the
    // other.
    Push(NetEvents::OnBattleInfo, R"({"data": {"1": 3, "2": 5}})");
    EXPECT_EQ(Line(Find("TopBannerPanel"), {"left/Kill", "left/Death", "right/Kill", "right/Death"}),
              "击杀:3 阵亡:5 击杀:5 阵亡:3");
}

TEST_F(HudStatusTest, InHuangYeTheClockFollowsTheCircleWithoutAWarning) {
    Play(GAME_TYPE::HuangYe);
    // A notice without any data puts the clock at two minutes. A circle time that arrives later
    // replaces that value.
    Tell(NetEvents::OnCircleNotify, Json::object());
    EXPECT_EQ(TextOf("GameTime"), "00:02:00");
    Tell(UIEvents::OnCircleTime, true, 3);
    Advance(2);
    EXPECT_EQ(TextOf("GameTime"), "00:00:01");
    EXPECT_THAT(sound->played, testing::Not(testing::Contains("timeup1")));
}

TEST_F(HudStatusTest, AMessageGetsTheRestOfTheTimeOfTheOneItReplaces) {
    Play(GAME_TYPE::TuanDui);
    Tell(UIEvents::OnGamePanelTopMsg, MsgTextType::Warning, "一");
    const QVariant warningColour = Find("MsgBig/Text").Get("color");
    Advance(3);
    Tell(UIEvents::OnGamePanelTopMsg, MsgTextType::Notice, "二");
    EXPECT_EQ(TextOf("MsgBig/Text"), "二");
    EXPECT_NE(Find("MsgBig/Text").Get("color"), warningColour);
    // 3 + 2.1 seconds after the first message the panel is gone, although the second one was up
    // for just 2.1. The third message finds the panel closed and gets the full time, so it is
    // still there after 4.9 seconds.
    Advance(2.1);
    EXPECT_FALSE(IsShown("GameMsgPanel"));

    Tell(UIEvents::OnGamePanelTopMsg, MsgTextType::Notice, "三");
    Advance(4.9);
    EXPECT_TRUE(IsShown("GameMsgPanel"));
}

// After 201 lines the scroller may hold five row objects at most, so rows have to be reused
// instead of added. The hit comes last and must be in view.
TEST_F(HudStatusTest, TheLogKeepsTheNewestLineInViewWithFewRows) {
    Play(GAME_TYPE::TuanDui);
    for (int line = 1; line <= 200; ++line) Tell(UIEvents::OnMsgList, MsgTextType::Notice, std::to_string(line));
    match->Shoot(match->room.Get("b3"), Me(), venue::Match::kVest);
    Settle();
    EXPECT_THAT(LogLines(), ElementsAre("199", "200", HasSubstr("击中了")));
    EXPECT_LE(Find("MsgListPanel/Scroller/Content").Children().size(), 5);
}

TEST_F(HudStatusTest, TheRescueCountdownRestartsRunsOutAndEndsOnARescue) {
    Play(GAME_TYPE::HuangYe);
    Tell(UIEvents::OnTimeCount, "等待", 30);
    // The first second is taken off at once, so 30 starts as 29. After the restart 4 starts as 3
    // and reaches 0 three seconds later, and the panel closes one second after that.
    EXPECT_EQ(TextOf("TimeCountPanel/Time"), "29");
    Advance(0.5);
    Tell(UIEvents::OnTimeCount, "等待", 4);
    Advance(3.1);
    EXPECT_EQ(TextOf("TimeCountPanel/Time"), "0");
    Advance(1);
    EXPECT_FALSE(IsShown("TimeCountPanel"));

    Tell(UIEvents::OnTimeCount, "等待", 30);
    // A rescue value of 0 leaves the countdown running, 1 ends it.
    Tell(NetEvents::OnRescue, 0);
    EXPECT_TRUE(IsShown("TimeCountPanel"));
    Push(NetEvents::OnRescue, R"({"data": 1})");
    EXPECT_FALSE(IsShown("TimeCountPanel"));
}

}  // namespace
}  // namespace skirmish

/*
 * Follows capture points and the planted bomb through the strip of item states and the occupation
 * panel. Point events are fired straight at the display, while the lists of who is present arrive
 * as pushes from the venue. Both bars are then read back as fractions of the times given in the
 * point's record, 10 s to prepare and 20 s to stay.
 */
#include "HudTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto kStrip = "ItemStatePanel/Scroll View/Viewport";

class HudPointsTest : public HudTest {
protected:
    // State 1 opens the point and state 2 closes it, with the team that took it or -1 for none.
    void SetPoint(int state, int team, double lifeTime = 30) {
        const Json record = {{"id", "p"},         {"name", "B点"}, {"index", 2}, {"lifeTime", lifeTime},
                             {"prepareTime", 10}, {"stayTime", 20}};
        Tell(NetEvents::OnStayPointState, state, team, record);
    }

    /// Red has done 4.5 s of the preparation; blue all of it, and 5 s of the stay.
    void PushPresent(const std::vector<int>& teams) {
        // These times are in milliseconds, the record's in seconds: 4500 of 10 s fill red's first
        // bar to 0.45, and 5000 of 20 s fill blue's second to 0.25.
        Json push = Json::parse(R"({"data": [], "user": {"id": "b1", "group": {"index": 1}},
                                    "time": {"prepare": {"1": 4500, "2": 10000}, "stay": {"2": 5000}}})");
        for (const int team : teams) push["data"].push_back({{"userId", "b1"}, {"group", {{"index", team}}}});
        Push(NetEvents::OnStayPointEnter, JsonText(push));
    }

    void ExpectHolder(const char* text, float prepared, float stayed) {
        // One step, for the bars to take up the latest push.
        Advance(0.02);
        EXPECT_EQ(TextOf("RedState/GroupName"), text);
        EXPECT_NEAR(FillOf("ProgressPrepare/ProgressBar"), prepared, 0.01);
        EXPECT_NEAR(FillOf("ProgressStay/ProgressBar"), stayed, 0.01);
    }

    Texts Strip() const { return Table(kStrip, {"Name", "State"}); }
};

TEST_F(HudPointsTest, ACapturePointHasOneRowAndOneVoiceHoweverOftenItOpens) {
    Play(GAME_TYPE::ZhanDian);
    for (const auto& [team, row] : {std::pair{-1, "B点 关闭"}, {1, "B点 红队"}, {2, "B点 蓝队"}}) {
        SetPoint(1, -1);
        SetPoint(2, team);
        EXPECT_THAT(Strip(), ElementsAre(row));
        EXPECT_EQ(Rows(kStrip).at(0).Find<Bar>("ProgressBg/ProgressBar").Fill(), 0);
    }

    SetPoint(1, -1, 5);
    // A second opening with a new life time. It must replace the first and add neither a row nor a
    // second countdown.
    SetPoint(1, -1, 17.9);
    EXPECT_THAT(Strip(), ElementsAre("B点 开启"));
    EXPECT_EQ(Rows(kStrip).at(0).Find<Picture>("Icon").Path(), "Pics/GameItems/staypointb.png");
    sound->played.clear();
    Advance(7.5);
    EXPECT_THAT(sound->played, ElementsAre("staypoint_close_before", "num10", "num9"));
    // Closing ends the countdown, so two more seconds add no sound to the three.
    SetPoint(2, -1);
    Advance(2);
    EXPECT_EQ(sound->played.size(), 3);
}

TEST_F(HudPointsTest, OnlyAPlantedBombWithASoundRecordGetsARow) {
    Play(GAME_TYPE::MaiBao);
    // Neither record may make a row: the first is no bomb, and the second is a bomb without a life
    // time.
    Tell(UIEvents::OnItemStateAdd, ITEM_TYPE::Mine, Json{{"id", "m"}, {"lifeTime", 5}});
    Tell(UIEvents::OnItemStateAdd, ITEM_TYPE::C4, Json{{"id", "c"}});
    EXPECT_THAT(Strip(), IsEmpty());

    // This bomb is armed in the venue's match instead of being announced by Tell.
    const std::string bomb = match->field.Arm(Me(), match->field.Make("c4"), {20, 0});
    Settle();
    Advance(9);
    EXPECT_NEAR(Rows(kStrip).at(0).Find<Bar>("ProgressBg/ProgressBar").Fill(), 0.8, 0.01);
    Tell(UIEvents::OnItemStateRemove, bomb);
    EXPECT_THAT(Strip(), IsEmpty());
}

TEST_F(HudPointsTest, TheBarsRunWhileOneTeamHoldsThePoint) {
    Play(GAME_TYPE::ZhanDian);
    SetPoint(1, -1);
    EXPECT_EQ(TextOf("StayStatePanel/Title/Text"), "B点");
    PushPresent({1, 1});
    ExpectHolder("红队占领中", 0.45F, 0);
    // Together with the steps in ExpectHolder, about 12 s since red's start: the 10 s of
    // preparation are full and 2 of the 20 s of the stay are done, hence 0.1.
    Advance(7.5);
    ExpectHolder("红队占领中", 1, 0.1F);

    Push(NetEvents::OnStayPointLeave, R"({"data": [{"userId": "b1"}]})");
    ExpectHolder("红队占领中", 1, 0.1F);
    // With both teams on the point nobody holds it, and both bars drop to zero.
    PushPresent({1, 2});
    ExpectHolder("无人占领", 0, 0);
    PushPresent({2});
    ExpectHolder("蓝队占领中", 1, 0.25F);
    // Red starts again from the pushed 4.5 s, not from where its bars stood earlier.
    PushPresent({1});
    ExpectHolder("红队占领中", 0.45F, 0);

    SetPoint(2, 1);
    ExpectHolder("", 0, 0);
    EXPECT_EQ(TextOf("StayStatePanel/Title/Text"), "占领点");
}

}  // namespace
}  // namespace skirmish

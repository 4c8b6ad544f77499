// Mines, the bomb and the revive marker, through the tool bar's hold buttons and the progress bar.

#include "FieldTest.h"
#include "battle/items/FindOnMap.h"
#include "battle/items/kinds/C4.h"
#include "battle/points/C4Point.h"
#include "venue/Grounds.h"

namespace skirmish {
namespace {

// These tests hold tool bar buttons for a little less or a little more than the time an action
// needs, and check that only the longer hold sends a request. While the hold lasts the progress
// bar is shown, and some actions stop when the player leaves the site or the target vanishes. The
// venue's own calls, such as ClearMines, change the field without counting as requests from the
// client, so Sent holds only what the player's actions caused. Ranges are tested with pairs of
// positions just inside and just outside.
constexpr Vec2 kSite = venue::Grounds::kBombSites[0];

class ToolsTest : public FieldTest {
protected:
    // An item already in use on the field, as opposed to one lying there to be picked up. By
    // default it belongs to "b3", of the other team.
    std::string Armed(const char* key, Vec2 position, const std::string& ownerId = "b3") {
        return Spawn(key, position, {{"state", ITEM_STATE::USED}, {"ownerId", ownerId}});
    }

    bool IsBarRunning() const { return IsShown("StateProgressPanel"); }
};

// All the mines share one spot, so only state and owner can tell them apart. The one that triggers
// belongs to "b1", a team mate: being on the same side gives no protection. Walking 5 away and
// back must not send a second request.
TEST_F(ToolsTest, OnlyAnotherPlayersArmedMineIsInvisibleAndTriggersAndOnlyOnce) {
    Play(GAME_TYPE::TuanDui);
    venue.game.Override(Routes::triggerItem, nullptr);
    const auto lying = Spawn("mine", {1, 0});
    const auto own = Armed("mine", {1, 0}, Me().Id());
    const auto mates = Armed("mine", {1, 0}, "b1");
    Advance(3);
    PlacePlayer({0, 5});
    PlacePlayer({0, 0});
    EXPECT_TRUE(Sees(lying) && !Sees(lying, "flag"));
    EXPECT_TRUE(!Sees(own) && Sees(own, "flag"));
    EXPECT_FALSE(Sees(mates) || Sees(mates, "flag"));
    EXPECT_EQ(Sent(Routes::triggerItem), Json::array({mates}));
}

TEST_F(ToolsTest, ThePickListDoesNotGiveAHiddenMineAway) {
    Play(GAME_TYPE::TuanDui);
    // At 2.8 it is near enough to be listed, so only its being hidden keeps it out.
    const auto mine = Armed("mine", {2.8F, 0});
    const auto bandage = Spawn("bandage", {-2, 0});
    // Removing the bandage makes the list change while the mine is in reach, which is when the
    // mine could appear in it.
    match->field.ClearMines(Me(), Json::array({bandage}));
    Advance(0.1);
    EXPECT_FALSE(IsShown("ItemListPanel"));

    Click("DetectMine");
    Advance(0.1);
    // Once detected, the mine may be operated on like other items in reach.
    EXPECT_TRUE(Avatar().inventory->opItems.Contains(mine));
}

TEST_F(ToolsTest, ABlastRemovesTheMineAndHurtsWhoeverIsNearButItsOwner) {
    Play(GAME_TYPE::TuanDui);
    // The blast reaches 3.7 and no further: the first mine hurts and the one at 3.71 does not. The
    // third is much nearer but is the player's own.
    const std::string mines[] = {Armed("mine", {3.7F, 0}), Armed("mine", {3.71F, 0}), Armed("mine", {2, 0}, Me().Id())};
    for (const auto& mine : mines) {
        // "b1" sets each one off, so the avatar is hurt as a bystander and not as the one who
        // stepped on it.
        match->field.Trigger(match->room.Get("b1"), mine);
        Settle();
        EXPECT_FALSE(Item(mine));
    }
    EXPECT_EQ(Sent(Routes::beHurt), Json::array({mines[0]}));
}

TEST_F(ToolsTest, OneHoldClearsEveryDetectedMineUnlessItsMineGoesFirst) {
    Play(GAME_TYPE::TuanDui);
    Hold("MineTool", 0.1);
    EXPECT_EQ(Told("没有探测到的雷"), 1);

    const std::string mines[] = {Armed("mine", {5, 0}), Armed("mine", {0, 6}), Armed("mine", {-7, 0})};
    // Neither this mine, 12 away, nor the next, which is not armed, may be counted among the 3.
    Armed("mine", {0, -12});
    Spawn("mine", {0, 8});
    Click("DetectMine");
    // A second search finds the same 3 again and does not add them up to 6.
    Click("DetectMine");
    EXPECT_EQ(Told("探测到 3 个 地雷"), 2);
    EXPECT_TRUE(Sees(mines[2], "flag"));

    Press("MineTool");
    Advance(1);
    EXPECT_TRUE(IsBarRunning());
    // Someone else clears one of the mines in the middle of the hold, which ends the whole action.
    // The finger stays down for 3 s more, and this must not start it again.
    match->field.ClearMines(match->room.Get("b1"), Json::array({mines[0]}));
    Advance(0.1);
    EXPECT_FALSE(IsBarRunning());
    Advance(3);
    TouchUp();

    Click("DetectMine");
    // The hold needs 3 s. After 2.9 nothing is sent, nor in the second after release, and the
    // mines stay detected for the next try.
    Hold("MineTool", 2.9);
    Advance(1);
    EXPECT_EQ(Sent(Routes::clearMines, "items"), kNothing);
    Hold("MineTool", 3.1);
    // One request carries both remaining mines in a single array, hence the array within an array.
    EXPECT_EQ(Sent(Routes::clearMines, "items"), Json::array({Json::array({mines[1], mines[2]})}));
    EXPECT_FALSE(Item(mines[1]) || Item(mines[2]));
}

TEST_F(ToolsTest, TheBombIsPlantedByAWholeHoldInsideASite) {
    Play(GAME_TYPE::MaiBao);
    Hold("C4Point", 0.1);
    EXPECT_EQ(Told("当前位置无法使用"), 1);

    PlacePlayer(kSite);
    Advance(3);
    // Planting needs 5 s; this hold ends just before.
    Hold("C4Point", 4.9);
    Advance(1);
    Press("C4Point");
    Advance(1);
    const QPoint stick = PointOf(Find("Joystick"));
    // The second touch has its own number, 1, so that it can steer while touch 0 goes on holding
    // the button.
    TouchDown(stick, 1);
    TouchMove(stick + QPoint(60, 0), 1);
    Advance(0.2);
    EXPECT_TRUE(IsBarRunning()) << "a second finger steers while the first holds";
    Advance(1);
    TouchUp(1);
    // By now the button has been down for over 6 s, more than a plant takes, but leaving the site
    // has already ended the action.
    Advance(4);
    TouchUp();
    EXPECT_EQ(Told("操作中请勿出圈"), 1);
    EXPECT_EQ(Sent(Routes::useItem), kNothing);

    // The offset has three decimals, so that the request checked below shows that positions are
    // sent with two.
    PlacePlayer(kSite + Vec2{0.346F, 0.781F});
    Advance(3);
    venue.game.Override(Routes::useItem, {{"code", 500}});
    Hold("C4Point", 5.1);
    EXPECT_TRUE(IsShown("LeftMenuPanel/C4Point")) << "a refused plant can be tried again";
    venue.game.Restore(Routes::useItem);
    // Forgets the refused request, so that the next check sees the second attempt alone.
    Listen();
    Hold("C4Point", 5.1);
    EXPECT_EQ(Sent(Routes::useItem, "params").dump(), R"([{"position":{"x":-9.65,"y":14.78,"z":0}}])");
    EXPECT_FALSE(IsShown("LeftMenuPanel/C4Point"));

    // Unlike a mine, one's own bomb is seen only from near by.
    const auto bomb = FindOnMap<C4MapItem>().at(0)->id;
    EXPECT_TRUE(Sees(bomb));
    PlacePlayer({20, 0});
    EXPECT_FALSE(Sees(bomb));
}

TEST_F(ToolsTest, LinesLeadToBothSitesWhileTheBombIsInTheBag) {
    Play(GAME_TYPE::MaiBao);
    for (const auto& [line, site] : {std::pair("c4link1", 0), std::pair("c4link2", 1)}) {
        // The avatar stands at the origin, so the length of each line is simply that of the site's
        // position vector.
        EXPECT_NEAR(Find(line).Get("length").toFloat(), venue::Grounds::kBombSites[site].Length(), 0.01);
    }
    Push("OnBagRemove", {{"id", Avatar().inventory->GetItem(ITEM_TYPE::C4)->GetId()}});
    EXPECT_FALSE(TryFind("c4link1") || TryFind("c4link2"));
}

TEST_F(ToolsTest, ASiteThatIsMovedAwayNoLongerHoldsThePlayer) {
    Play(GAME_TYPE::MaiBao);
    PlacePlayer(kSite);
    // Asserted because curC4Point is followed on the next line.
    ASSERT_TRUE(Avatar().isInC4Point());
    Json moved = Avatar().curC4Point->data;
    moved["position"]["x"] = kSite.x + 50;
    // The avatar does not move, so the change to the site alone has to end its being inside.
    GameMapManager::Instance().AddGameMapItem(moved, 2);
    EXPECT_FALSE(Avatar().isInC4Point());
}

TEST_F(ToolsTest, TheBombIsDefusedFromASiteWithinTwentyMetres) {
    Play(GAME_TYPE::MaiBao, 2);
    // A bomb that is not armed, which must not be taken for the one to defuse.
    Spawn("c4", {40, 30});
    const auto bomb = Armed("c4", kSite + Vec2{20, 0}, "b1");
    Hold("ClearC4", 0.1);
    EXPECT_EQ(Told("进入埋包点才能拆包"), 1);
    // This is 20.01 from the bomb and too far, while the site's centre is exactly 20 away and near
    // enough.
    PlacePlayer(kSite - Vec2{0.01F, 0});
    Advance(3);
    Hold("ClearC4", 0.1);
    EXPECT_EQ(Told("距离太远"), 1);

    PlacePlayer(kSite);
    Press("ClearC4");
    PlacePlayer(kSite + Vec2{15, 0});
    EXPECT_TRUE(Sees(bomb));
    EXPECT_EQ(Told("操作中请勿出圈"), 1);
    TouchUp();

    PlacePlayer(kSite);
    Advance(3);
    venue.game.Override(Routes::clearC4, {{"code", 1}});
    Press("ClearC4");
    // Now 23 from the bomb but still inside the site, so the action runs to its end. Leaving the
    // site, as in the try before, would have stopped it.
    PlacePlayer(kSite - Vec2{3, 0});  // the distance counts at the start only
    Advance(5.1);
    EXPECT_EQ(Sent(Routes::clearC4), Json::array({bomb}));
}

TEST_F(ToolsTest, ARescueStartsAtATeamMatesMarkerAndStopsOnlyOnRelease) {
    Play(GAME_TYPE::HuangYe);
    // The marker of an enemy is visible and in reach, yet the button treats the place as if there
    // were none.
    const auto enemies = Spawn("realive_card", {1, 0}, {{"targetId", "b3"}, {"targetGroup", 2}});
    Hold("RealiveCard", 0.1);
    EXPECT_TRUE(Sees(enemies));
    EXPECT_EQ(Told("当前位置无法使用"), 1);

    const auto marker = Spawn("realive_card", {1, 0}, {{"targetId", "b1"}, {"targetGroup", 1}, {"life", 2}});
    EXPECT_FALSE(IsShown("ItemListPanel"));
    // The marker's life is 2, so a hold of 1 s is too short and one of 2.1 s is enough. The check
    // at the top of the second round proves that the first sent nothing, even in the 2 s after
    // release.
    for (const double held : {1.0, 2.1}) {
        EXPECT_EQ(Sent(Routes::rescue), kNothing);
        PlacePlayer({0, 0});
        Press("RealiveCard");
        // Walking 7 away from the marker does not interrupt a rescue, unlike planting or defusing
        // outside a site.
        PlacePlayer({8, 0});
        Advance(held);
        TouchUp();
        Advance(2);
    }
    const Json request = {{"id", "b1"}, {"group", 1}, {"itemId", marker}};
    EXPECT_THAT(venue.game.Received(Routes::rescue), testing::ElementsAre(request));
}

}  // namespace
}  // namespace skirmish

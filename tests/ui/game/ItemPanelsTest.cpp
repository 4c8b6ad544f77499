/*
 * Drives the pick list, the bag, the tool buttons and the action bar of the heads-up display in a
 * running match. Items are placed or given on the venue's side, then the test taps as a player
 * would and checks both the texts on the screen and the requests that reached the venue. Play
 * forgets earlier requests, so the counts here start with the match.
 */
#include "HudTest.h"
#include "battle/items/GameItemBase.h"
#include "venue/Grounds.h"

namespace skirmish {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

constexpr auto kPickList = "ItemListPanel/Scroller";
constexpr auto kBag = "BagPanel/Scroller";

class HudItemsTest : public HudTest {
protected:
    /// Lays the items out and walks up to them.
    Texts Approach(const Texts& kinds) {
        Texts ids;
        // Two units from where the player is put below, which is within reach. The ids come back
        // in the order of the kinds.
        for (const auto& kind : kinds) ids.push_back(match->field.Spawn(kind, {2, 0}));
        Settle();
        PlacePlayer({0, 0});
        return ids;
    }

    std::string Give(const char* kind) {
        std::string id = match->field.Give(Me(), match->field.Make(kind));
        Settle();
        return id;
    }

    void TapFirstPick() {
        // There must be a row to tap, or at() throws.
        Click(Rows(kPickList).at(0));
        Advance(1.6);  // the spinner
    }
};

TEST_F(HudItemsTest, ThePickListMirrorsWhatIsInReachAndASlowTapPicksOnce) {
    Play(GAME_TYPE::TuanDui);
    const Texts ids = Approach({"mine", "signalGun"});
    EXPECT_THAT(Table(kPickList, {"Index", "Name"}), ElementsAre("1 地雷", "2 信号枪"));
    EXPECT_TRUE(Rows(kPickList)[0].Find("radius").IsShown());

    TouchDown(PointOf(Rows(kPickList)[0]));
    // The finger rests for 0.3 s, and still a single request may go out.
    Advance(0.3);
    TouchUp();
    EXPECT_THAT(venue.game.Received(Routes::pickItem), ElementsAre(Json{{"id", ids[0]}}));
    EXPECT_THAT(LogLines(), Contains(testing::AllOf(HasSubstr("拾取了"), HasSubstr("地雷"))));

    // The mine's row now shows the other item, and nothing of the mine.
    ASSERT_THAT(Table(kPickList, {"Index", "Name"}), ElementsAre("1 信号枪"));
    EXPECT_EQ(Rows(kPickList)[0].Find<Picture>("Icon").Path(), "Pics/GameItems/signalGun.png");
    EXPECT_FALSE(Rows(kPickList)[0].Find("radius").IsShown());

    PlacePlayer({15, 0});
    EXPECT_FALSE(IsShown("ItemListPanel"));
}

TEST_F(HudItemsTest, ARepeatedRangeEventLeavesAScrolledPickListAlone) {
    Play(GAME_TYPE::TuanDui);
    // Six rows, so that the list can be scrolled.
    Approach(Texts(6, "mine"));
    EXPECT_EQ(Table(kPickList, {"Index"}).back(), "6");
    // Scrolls to the top by hand. If the repeated event below moved the list again, row 1 would no
    // longer come first.
    Find(kPickList).Set("contentY", 0);
    Tell(UIEvents::OnMapItemRange, std::make_shared<GameItemBaseInfo>(), true);
    EXPECT_EQ(Table(kPickList, {"Index"}).front(), "1");
}

TEST_F(HudItemsTest, ARefusedPickSaysWhy) {
    Play(GAME_TYPE::TuanDui);
    Approach({"mine"});
    // A refused item stays on the ground, so the same row can be tapped for the next code. The
    // last code, 500, has no text of its own: the tip stays empty and there is nothing to answer.
    for (const auto& [code, tip] : {std::pair{10802, "物品已被拾取"}, {10901, "背包已满"}, {500, ""}}) {
        venue.game.Override(Routes::pickItem, {{"code", code}});
        TapFirstPick();
        EXPECT_EQ(TipText(), tip);
        if (*tip) AnswerTip();
    }

    match->SetState(Me(), ROLE_STATE::DEAD);
    Settle();
    TapFirstPick();
    EXPECT_THAT(LogLines(), Contains(HasSubstr("当前状态无法操作")));
    // The three refusals above. The tap of the dead player is turned down by the display and sends
    // nothing.
    EXPECT_EQ(venue.game.Received(Routes::pickItem).size(), 3);
}

TEST_F(HudItemsTest, TheDefendersCannotPickTheBomb) {
    // Team 2 defends here; team 1 carries the bomb.
    Play(GAME_TYPE::MaiBao, 2);
    Approach({"c4"});
    TapFirstPick();
    EXPECT_THAT(LogLines(), Contains(HasSubstr("你方无法拾取")));
    EXPECT_THAT(venue.game.Received(Routes::pickItem), IsEmpty());
}

TEST_F(HudItemsTest, TheBagEquipsUsesAndDrops) {
    Play(GAME_TYPE::TuanDui);
    // A braced list is evaluated from left to right, so the bag fills in this order and the steps
    // below can rely on its first row.
    const Texts ids = {Give("clip_fast"), Give("bandage"), Give("mine")};
    // Positions are sent with two decimals: 12.346 becomes 12.35 and 6.781 becomes 6.78.
    PlacePlayer({12.346F, 6.781F});
    const auto atOwnPlace = [](const std::string& id) {
        return ElementsAre(Json{{"id", id}, {"params", {{"position", {{"x", 12.35}, {"y", 6.78}, {"z", 0}}}}}});
    };
    EXPECT_FALSE(IsShown("BagPanel"));

    // Takes the first row twice. The clip offers to be equipped and leaves the bag, which makes
    // the bandage the first row, and that offers to be used. The mine is left for the drop.
    for (const char* caption : {"装备", "使用"}) {
        Click("LeftMenuPanel/Bag");
        EXPECT_FALSE(IsShown("Operate"));
        Click(Rows(kBag).at(0));
        EXPECT_EQ(TextOf("Operate/Use"), caption);
        Click("Operate/Use");
        EXPECT_FALSE(IsShown("BagPanel"));
    }
    EXPECT_THAT(venue.game.Received(Routes::equipItem), ElementsAre(Json{{"id", ids[0]}}));
    EXPECT_THAT(venue.game.Received(Routes::useItem), atOwnPlace(ids[1]));

    Click("LeftMenuPanel/Bag");
    Click(Rows(kBag).at(0));
    Click("Operate/Drop");
    EXPECT_THAT(venue.game.Received(Routes::dropItem), atOwnPlace(ids[2]));
    EXPECT_FALSE(IsShown("BagPanel")) << "the last item closes it";
}

TEST_F(HudItemsTest, TheSelectionAndThePlantButtonGoWithTheBomb) {
    Play(GAME_TYPE::MaiBao);
    // The bag must not be empty here: an attacker starts the match with the bomb in it.
    const std::string bomb = Me().bag.begin()->first;
    Click("LeftMenuPanel/Bag");
    Click(Rows(kBag).at(0));
    // Changes the bag while the bomb is selected. The selection has to survive that, still with
    // Drop and without Use.
    Give("bandage");
    EXPECT_TRUE(IsShown("Operate/Drop"));
    EXPECT_FALSE(IsShown("Operate/Use"));

    // Now the selected item itself goes, and with it the operations and the plant button, though
    // the bandage keeps the bag filled.
    match->field.Take(Me(), bomb);
    Settle();
    EXPECT_THAT(Table(kBag, {"Name"}), ElementsAre("绷带"));
    EXPECT_FALSE(IsShown("Operate"));
    EXPECT_FALSE(IsShown("LeftMenuPanel/C4Point"));

    Give("c4");
    EXPECT_TRUE(IsShown("LeftMenuPanel/C4Point"));
}

TEST_F(HudItemsTest, TheReadyButtonWorksOnlyOnTheOwnStartPoint) {
    // Stops short of StartMatch, which would revive the player and so end the phase in which the
    // button says ready.
    JoinMatch(GAME_TYPE::TuanDui);
    Advance(3.1);  // the gear's set-up
    EXPECT_EQ(Line(Find("AliveTool"), {"Text", "tip"}), "准备 开局先跑到出生点，并点击准备");
    // Another start point than the player's own. The tap brings a message and no request, which
    // the count of one further down confirms.
    PlacePlayer(venue::Grounds::kStartPoints[1]);
    Click("AliveTool");
    EXPECT_EQ(TextOf("MsgBig/Text"), "不在出生点范围内");

    PlacePlayer(venue::Grounds::kStartPoints[0]);
    Click("AliveTool");
    EXPECT_EQ(venue.game.Received(Routes::setOnStartPoint).size(), 1);
    Advance(3);
    // The tip is asked for first because it is empty by now: Line puts a blank only after text, so
    // the caption stands alone. The other way round it would end in a blank.
    EXPECT_EQ(Line(Find("AliveTool"), {"tip", "Text"}), "复活");
}

TEST_F(HudItemsTest, AToolCanBeHeldWhileTheOtherThumbSteers) {
    Play(GAME_TYPE::MaiBao);
    PlacePlayer(venue::Grounds::kBombSites[0]);
    const QPoint stick = PointOf(Find("Joystick"));
    // Finger 0 stays on the stick throughout while finger 1 holds the tool, and the move below
    // belongs to finger 0.
    TouchDown(stick, 0);
    TouchDown(PointOf(Find("LeftMenuPanel/C4Point")), 1);
    TouchMove(stick + QPoint(50, 0), 0);
    Advance(0.2);
    EXPECT_TRUE(IsShown("StateProgressPanel"));

    // Out of the site.
    AdvanceUntil([&] { return !IsShown("StateProgressPanel"); }, 2);
    EXPECT_THAT(TextOf("MsgBig/Text"), HasSubstr("操作中请勿出圈"));
    EXPECT_THAT(venue.game.Received(Routes::useItem), IsEmpty());
}

// An item without effects that counts what the action bar calls on it: one check per step while
// the action runs, and one completion at the end.
struct CountingItem : GameItemBase {
    CountingItem() : GameItemBase(nullptr) {}
    void UseProgressDone() override { ++done; }
    void CheckRange() override { ++checks; }

    int done = 0;
    int checks = 0;
};

TEST_F(HudItemsTest, TheActionBarCompletesOnceUnlessStoppedOrItsItemGoes) {
    Play(GAME_TYPE::TuanDui);
    CountingItem item;
    const auto hold = [&](float seconds, bool start) {
        Tell(UIEvents::OnStateProgress, &item, seconds, start, "埋包中");
    };

    hold(5, true);
    // One step of 0.02 s before the end: 4.98 of 5 s fill the bar to 0.996, and 4.98 / 0.02 makes
    // 249 checks.
    Advance(4.98);
    EXPECT_NEAR(FillOf("StateProgressPanel/ProgressBg/ProgressBar"), 0.996, 0.001);
    EXPECT_EQ(std::pair(item.checks, item.done), std::pair(249, 0));
    Advance(0.02);
    EXPECT_EQ(item.done, 1);
    EXPECT_FALSE(IsShown("StateProgressPanel"));

    // An action without duration still completes, and does so once.
    hold(0, true);
    Advance(0.1);
    EXPECT_EQ(item.done, 2);

    hold(1, true);
    Advance(0.5);
    // Stopped halfway. The second that follows runs past the planned end, so a late completion
    // would show in the count.
    hold(1, false);
    Advance(1);
    EXPECT_EQ(item.done, 2);

    hold(1, true);
    item.Expire();
    // Reset after the item has expired, so that a check made on it from then on would be noticed.
    item.checks = 0;
    Advance(0.1);
    EXPECT_FALSE(IsShown("StateProgressPanel"));
    EXPECT_EQ(std::pair(item.checks, item.done), std::pair(0, 2));
}

}  // namespace
}  // namespace skirmish

/*
 * Checks which controls each game type shows, where a drag pans the map, and that the panels keep
 * clear of each other. The first part joins a match and compares the visible controls with a list
 * per type. The layout part fills the display by ShowCrowdedHud, resizes the window through three
 * shapes and compares the panels' rectangles in scene coordinates.
 */
#include "HudTest.h"
#include "platform/scene/Stage.h"
#include "support/CrowdedHud.h"

namespace skirmish {
namespace {

using enum GAME_TYPE;

// One case: the game type, the team to join, and the names of the controls expected to show.
struct Offer {
    GAME_TYPE type;
    int team;
    std::vector<std::string> shown;
};

// GoogleTest finds this by its name and prints it for a failed case, in place of the raw bytes of
// the struct.
void PrintTo(const Offer& offer, std::ostream* out) { *out << "type " << static_cast<int>(offer.type); }

class HudOfferTest : public HudTest, public testing::WithParamInterface<Offer> {};

TEST_P(HudOfferTest, ShowsWhatTheGameTypeHas) {
    JoinMatch(GetParam().type, GetParam().team);
    Settle();
    Texts shown;
    // The comparison below respects order, so the expected names have to follow the order of these
    // paths.
    for (const std::string path :
         {"LeftMenuPanel/Bag", "RealiveCard", "DetectMine", "MineTool", "LeftMenuPanel/C4Point", "ClearC4",
          "StayStatePanel", "ProgressSignal", "GpsState/Value", "CenterCamera", "GamePanel/Background",
          "TopBannerPanel/left", "GameTime", "GameRound"}) {
        // Name() gives the object's own name and not its path: "GpsState/Value" is collected as
        // "Value".
        if (Find(path).IsShown()) shown.push_back(Find(path).Name());
    }
    EXPECT_EQ(shown, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    , HudOfferTest,
    testing::Values(Offer{HuangYe,
                          1,
                          {"Bag", "RealiveCard", "DetectMine", "MineTool", "ProgressSignal", "Value", "CenterCamera",
                           "left", "GameTime"}},
                    Offer{TuanDui, 1, {"Bag", "DetectMine", "MineTool", "Value", "CenterCamera", "left", "GameTime"}},
                    Offer{MaiBao, 1, {"Bag", "C4Point", "Value", "CenterCamera", "left", "GameTime", "GameRound"}},
                    Offer{MaiBao, 2, {"Bag", "ClearC4", "Value", "CenterCamera", "left", "GameTime", "GameRound"}},
                    Offer{ZhanDian, 1, {"Bag", "StayStatePanel", "Value", "CenterCamera", "left"}},
                    Offer{SuZhan, 1, {"Background", "left", "GameTime"}}, Offer{ZiYou, 1, {"Background", "GameTime"}}));

TEST_F(HudTest, ADragPansTheMapUnlessItStartsOnAControl) {
    Play(TuanDui);
    // Where the world's origin lies in the window; it moves when the map is panned.
    const auto mapOrigin = [] { return Stage::Instance().World().Item()->mapToScene({}); };
    const auto pans = [&](const char* path) {
        Advance(2);  // the last drag's glide
        // Starts each try from the centred map, so an earlier drag cannot count for this one.
        Click("CenterCamera");
        Advance(0.1);
        const QPointF before = mapOrigin();
        const QPoint start = PointOf(Find(path));
        TouchDown(start);
        // Four moves of 15 pixels, 60 to the left in all, with time between them so that it is
        // taken for a drag and not a jump.
        for (int step = 1; step <= 4; ++step) {
            TouchMove(start + QPoint(-15 * step, 0));
            Advance(0.04);
        }
        TouchUp();
        return mapOrigin() != before;
    };
    EXPECT_TRUE(pans("GamePanel"));
    EXPECT_TRUE(pans("TopBannerPanel"));
    // The banner lets the drag through to the map, but a button keeps it.
    EXPECT_FALSE(pans("DetectMine"));
}

class LayoutTest : public HudTest {
protected:
    /// In each of the three shapes, none of these that shows leaves the window or lies on another.
    void ExpectApart(std::initializer_list<const char*> paths) {
        // At a height of 540 these are 16:9, 4:3 and 21:9.
        for (const QSize size : {QSize(960, 540), QSize(720, 540), QSize(1260, 540)}) {
            SCOPED_TRACE(size.width());
            Stage::Instance().Window().resize(size);
            Settle();
            Screenshot();  // lays it out
            ExpectApartNow(paths);
        }
    }

    void ExpectApartNow(std::initializer_list<const char*> paths) const {
        std::vector<std::pair<std::string, QRectF>> placed;
        for (const char* path : paths) {
            const QQuickItem* item = Find(path).Item();
            // What is hidden or has no size cannot collide, so it is neither checked nor kept for
            // the later ones.
            if (!item->isVisible() || item->size().isEmpty()) continue;
            const QRectF area = item->mapRectToScene(item->boundingRect());
            EXPECT_TRUE(QRectF({}, Stage::Instance().Window().size()).contains(area)) << path << " leaves the window";
            // Compared with the ones placed before it, which covers each pair once. Rectangles
            // that merely touch along an edge do not intersect.
            for (const auto& [other, taken] : placed) EXPECT_FALSE(area.intersects(taken)) << path << " on " << other;
            placed.emplace_back(path, area);
        }
    }
};

class HudLayoutTest : public LayoutTest, public testing::WithParamInterface<GAME_TYPE> {};

TEST_P(HudLayoutTest, NothingOverlapsWithEverythingShowing) {
    ShowCrowdedHud(*this, GetParam());
    ExpectApart({"PlayerInfo",         "LeftMenuPanel",    "AliveTool/tip",
                 "BagPanel",           "StayStatePanel",   "TopBannerPanel",
                 "ItemStatePanel",     "GameMsgPanel",     "TimeCountPanel",
                 "StateProgressPanel", "BottomPanel",      "DebugBtn",
                 "CenterCamera",       "GroupBtn",         "MenuBtn",
                 "GpsState/Value",     "MenuPanel/Toggle", "GamePanel/GameDevicePanel",
                 "ItemListPanel",      "MsgListPanel",     "Joystick",
                 "TimeNoticePanel"});
}

// A dead player waits out the round under the notice, following the log and the position fix.
TEST_F(LayoutTest, TheLogAndThePositionStayInViewUnderTheDeathNotice) {
    auto& match = ShowCrowdedHud(*this, GAME_TYPE::MaiBao);
    // Kills the player, u1, while the match goes on; the notice and the personal result come up
    // within the time below.
    match.Wound(match.room.Get("b3"), match.room.Get("u1"), 1000, 1);
    Advance(2.5);
    ASSERT_TRUE(IsShown("RoleStatePanel/Notice"));
    ASSERT_TRUE(IsShown("PersonResult"));
    // Shown, and above the notice's dimming.
    for (const char* path : {"MsgListPanel", "MenuPanel"}) {
        const QQuickItem* item = Find(path).Item();
        EXPECT_EQ(item->opacity(), 1) << path;
        // A higher z is drawn later among siblings, so the notice's dimming does not cover these
        // two.
        EXPECT_GT(item->z(), Find("RoleStatePanel").Item()->z()) << path;
    }
    EXPECT_TRUE(IsShown("GpsState/Value"));
    EXPECT_TRUE(IsShown("MenuPanel/Toggle"));
    EXPECT_GE(LogLines().size(), 3U);
    ExpectApart(
        {"RoleStatePanel/Notice", "PersonResult", "MsgListPanel", "GpsState/Value", "MenuPanel/Toggle", "MenuBtn"});
}

// The empty first argument leaves the suite without a prefix. A new game type has to be added here
// and in the list of offers above.
INSTANTIATE_TEST_SUITE_P(, HudLayoutTest, testing::Values(HuangYe, TuanDui, MaiBao, ZhanDian, SuZhan, ZiYou));

}  // namespace
}  // namespace skirmish

// Start points, capture points and the circle.

#include "../items/FieldTest.h"
#include "battle/items/FindOnMap.h"
#include "battle/points/GameCircle.h"
#include "battle/points/StartPoint.h"
#include "battle/points/StayPoint.h"
#include "framework/Utils.h"
#include "net/GameClient.h"
#include "net/NetEvents.h"
#include "venue/Grounds.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using venue::Grounds::kOrigin;
using venue::Grounds::kStartPoints;

// These tests put the avatar on and off places on the map and check what the client shows and what
// it reports to the venue. State reaches the client through pushes, for capture points and for the
// circle, and its answers are read back as requests. Join is for tests of coming into play at a
// start point, Play for those that need a living player at once. The circle helpers work in map
// coordinates, and PlaceCircles converts them to the venue's by adding the origin.
class PointsTest : public FieldTest {
protected:
    // Places nobody and makes nobody alive, which Play does, so activation is still to come.
    void Join(GAME_TYPE type) {
        match = &JoinMatch(type);
        Advance(0.1);
        Listen();
    }

    // The teams whose start point has its icon showing, in the order of StartPoint::All.
    static std::vector<int> ShownStartPoints() {
        std::vector<int> teams;
        for (const auto* point : StartPoint::All()) {
            if (point->Find("icon").IsShown()) teams.push_back(point->index);
        }
        return teams;
    }

    // "last" is the circle to start from and "cur" the one to reach. Mixing them up would make it
    // run backwards.
    void PlaceCircles(Vec2 from, int fromRadius, Vec2 to, int toRadius) {
        const auto circle = [](Vec2 centre, int radius) {
            return Json{{"x", centre.x + kOrigin.x}, {"y", centre.y + kOrigin.y}, {"radius", radius}};
        };
        Push(NetEvents::OnCircleNotify,
             {{"cur", circle(to, toRadius)}, {"last", circle(from, fromRadius)}, {"left", 2}});
    }

    // The circle's scale is its radius, so both are checked on the same object.
    static void ExpectCircle(Vec2 centre, float radius) {
        const SceneObject current = GameMapManager::Instance().curMap->circle->circleLast;
        EXPECT_NEAR(Distance(current.Position(), centre), 0, 0.01);
        EXPECT_NEAR(current.Item()->scale(), radius, 0.01);
    }
};

TEST_F(PointsTest, OnlyTheOwnStartPointActivatesAndRevives) {
    Join(GAME_TYPE::TuanDui);
    EXPECT_THAT(ShownStartPoints(), ElementsAre(1));
    // While the enemy's point is hidden, stepping on it gives no warning. After the event below
    // shows it, the same step gives one, but still sends no request.
    PlacePlayer(kStartPoints[1]);
    PlacePlayer({0, 0});
    EXPECT_EQ(Told("进入敌方出生点"), 0);
    EventManager::Instance().Fire(UIEvents::ShowStartPoint, Group::UI, 2, true);
    PlacePlayer(kStartPoints[1]);
    Advance(3);
    EXPECT_EQ(Told("进入敌方出生点"), 1);
    EXPECT_THAT(venue.game.Received(Routes::setOnStartPoint), IsEmpty());

    // The countdown runs on when the player walks away.
    PlacePlayer(kStartPoints[0]);
    // Stepping on the own point hides it at once, before the request has gone out.
    EXPECT_THAT(ShownStartPoints(), IsEmpty());
    PlacePlayer({0, 0});
    Advance(6);
    EXPECT_EQ(venue.game.Received(Routes::setOnStartPoint).size(), 1U);
    EXPECT_EQ(Avatar().state, ROLE_STATE::ALIVE);
    EXPECT_TRUE(Avatar().isOnStartPoint);

    // One who dies standing on it need not step off and on again.
    PlacePlayer(kStartPoints[0]);
    // The avatar is already on the point when it dies, so no new arrival can start the revival.
    SetState(ROLE_STATE::DEAD);
    Advance(6);
    EXPECT_EQ(venue.game.Received(Routes::reAlive).size(), 1U);
}

TEST_F(PointsTest, InTheSurvivalGameAnyStartPointWillDo) {
    Join(GAME_TYPE::HuangYe);
    EXPECT_THAT(ShownStartPoints(), testing::IsSupersetOf({1, 2}));
    // This is the point of team 2, though the avatar is not in that team.
    PlacePlayer(kStartPoints[1]);
    Advance(3);
    EXPECT_EQ(venue.game.Received(Routes::setOnStartPoint).size(), 1U);
}

TEST_F(PointsTest, PointsThatAreSentAgainDoNotDouble) {
    Play(GAME_TYPE::ZhanDian);
    const auto points = FindOnMap<MapPoint>().size();
    // The venue sends the whole field again. The number of points must stay the same, and the
    // avatar must still have its start point.
    match->field.ShowTo(Me());
    Settle();
    EXPECT_EQ(FindOnMap<MapPoint>().size(), points);
    EXPECT_TRUE(Avatar().startPoint);
}

TEST_F(PointsTest, AnOpenCapturePointReportsTheLivingPlayerEnteringAndLeaving) {
    Play(GAME_TYPE::ZhanDian);
    constexpr Vec2 kPlace{20, 20};
    PlacePlayer(kPlace);
    const auto id = Spawn("capturePoint", kPlace, {{"name", "D点"}, {"index", 4}});
    // State 1 opens the point with no team, hence -1, and state 2 gives it to the team in the
    // index.
    const auto setState = [&](int state, int team) {
        Push(NetEvents::OnStayPointState, {{"id", id}, {"itemState", state}, {"index", team}});
    };
    // One push, counted twice because the text goes to the log and to the top notice.
    EXPECT_EQ(Told("D点 关闭"), 2);
    Listen();
    Advance(1);
    EXPECT_EQ(Sent(Routes::enterStayPoint), kNothing);

    setState(1, -1);
    Advance(1);
    // Standing there for a second gives one report, not one at every step.
    EXPECT_EQ(Sent(Routes::enterStayPoint), Json::array({id}));
    // Closed and reopened between two steps, it is entered anew.
    setState(2, 2);
    setState(1, -1);
    Advance(1);
    EXPECT_EQ(Told("D点 被  蓝队  占领"), 2);
    // The point went to team 2 and the player is in team 1, so the sound is the one for a loss.
    EXPECT_THAT(sound->played, testing::Contains("staypoint_stay_failed"));
    EXPECT_EQ(Sent(Routes::enterStayPoint), Json::array({id, id}));

    // Leaving alive is reported. The player then returns and dies there, and leaving a second time
    // adds nothing, so one report remains.
    PlacePlayer({20, 30});
    PlacePlayer(kPlace);
    SetState(ROLE_STATE::DEAD);
    PlacePlayer({20, 30});
    EXPECT_EQ(Sent(Routes::leaveStayPoint), Json::array({id}));
}

TEST_F(PointsTest, TheCircleGoesToItsCurrentTargetAndNeverBelowIt) {
    Play(GAME_TYPE::HuangYe);
    GameMapManager::Instance().curMap->circle->SetData({{"intervalMin", 2.5}, {"zoomSpeed", 5}});
    std::vector<int> announced;
    EventManager::Instance().Subscribe(UIEvents::OnCircleTime, Group::UI, &listener,
                                       [&](bool, int seconds) { announced.push_back(seconds); });
    PlaceCircles({0, 0}, 100, {30, 40}, 60);
    Advance(1);
    ExpectCircle({0, 0}, 100);
    Push(NetEvents::OnCircleState, {{"state", 1}});
    Advance(2);
    // At 5 a second, 2 s take the radius from 100 to 90. The centre also moves by 10, along the
    // line to {30, 40}, which is {6, 8}; it does not keep to the share of the way that the radius
    // has covered.
    ExpectCircle({6, 8}, 90);

    // A new placement during the shrink, with a start radius of 20 below the target of 30. The
    // circle must end at 30 and not go on getting smaller.
    PlaceCircles({0, 0}, 20, {-10, 0}, 30);
    Advance(5);
    ExpectCircle({-10, 0}, 30);

    Push(NetEvents::OnCircleState, {{"state", 0}});
    PlaceCircles({0, 0}, 20, {5, 0}, 10);
    // In this state the circle stays at its start, 20 around the origin, although a smaller target
    // is set.
    Push(NetEvents::OnCircleState, {{"state", 2}});
    Advance(1);
    ExpectCircle({0, 0}, 20);
    // There is one value for each of the three state pushes; the placement's 2 left shows as 120
    // seconds.
    EXPECT_THAT(announced, ElementsAre(800, 120, 0));
}

TEST_F(PointsTest, AShrinkBeforeAnyPlacementRunsFromTheFirstCircleToTheTemplatesTarget) {
    Play(GAME_TYPE::HuangYe);
    // The venue has placed the map's circle by now, so make another.
    const SceneObject placed = GameMapManager::Instance().curMap->circle->Object();
    // The new circle goes under the same parent, which has to be read before the old one is
    // destroyed. It has had no placement when the shrink starts.
    Utils::LoadAsset("Prefabs/GameItems/gamecircle.prefab", placed.Parent()).AddComponent<GameCircle>();
    placed.Destroy();
    std::vector<int> announced;
    EventManager::Instance().Subscribe(UIEvents::OnCircleTime, Group::UI, &listener,
                                       [&](bool, int seconds) { announced.push_back(seconds); });
    Push(NetEvents::OnCircleState, {{"state", 1}});
    EXPECT_THAT(announced, ElementsAre(1980));
}

TEST_F(PointsTest, SignalDrainsOnceTheCircleHasPassedThePlayerAndAfreshInTheNextGame) {
    // The second round shows that neither the lowered signal nor the time spent outside is carried
    // over into the next game.
    for (int game = 0; game < 2; ++game) {
        Play(GAME_TYPE::HuangYe);
        GameMapManager::Instance().curMap->circle->SetData({{"intervalMin", 1}, {"zoomSpeed", 1}});
        // Both circles have the same centre, so only the radius changes, from 15 to 5 at 1 a
        // second, with the avatar 10 from the centre.
        PlaceCircles({10, 0}, 15, {10, 0}, 5);
        Push(NetEvents::OnCircleState, {{"state", 1}});
        // This is 4.9 s after the circle has passed, just short of the first loss.
        Advance(10.4);  // it passes the player's edge after 5.5 s
        EXPECT_EQ(Sent(Routes::updateSignal, "signal"), kNothing);
        // Now 10.1 s have gone by outside, enough for two losses of 5, at 5 s and at 10 s. The
        // player then goes back inside for 6 s, longer than one such interval, and no third loss
        // follows.
        Advance(5.2);
        PlacePlayer({10, 0});
        Advance(6);
        EXPECT_EQ(Sent(Routes::updateSignal, "signal"), Json::array({95, 90}));

        match->Finish();
        Settle();
        // The room is left for good before the next round, so that Play starts from a fresh match.
        Await(GameClient::Instance().Leave(RoomExit::GameOver));
    }
}

}  // namespace
}  // namespace skirmish

/*
 * Drives the on-screen joystick and the tap that fires with simulated touches and mouse events,
 * and checks where the avatar ends up and which shots reach the venue. Positions are in metres on
 * the map, while touches are in window pixels.
 */
#include <QTest>

#include "battle/MatchFixture.h"
#include "battle/gun/BulletManager.h"
#include "battle/gun/GunManager.h"
#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

using namespace testing;

using JoystickTest = MatchFixture;

TEST_F(JoystickTest, ItMovesTheAvatarTenMetresASecondUntilItIsLetGo) {
    StartMatch(GAME_TYPE::TuanDui);
    PlacePlayer({});
    const QPoint centre = PointOf(Find("Joystick"));
    TouchDown(centre);
    // A finger resting on the centre gives no direction, so the avatar stays.
    Advance(0.5);
    EXPECT_EQ(Avatar().GetPosition(), Vec2());

    TouchMove(centre + QPoint(150, 0));
    Advance(1);
    EXPECT_NEAR(Avatar().GetPosition().x, 10, 0.3);
    EXPECT_NEAR(Avatar().Object().Get("heading").toFloat(), 90, 3);
    // Window y grows downwards and map y upwards, so -150 pixels moves the avatar to a higher y.
    TouchMove(centre + QPoint(0, -150));
    Advance(1);
    TouchUp();
    // If the release were missed, this second would carry y from 10 to about 20.
    Advance(1);
    EXPECT_LT(Distance(Avatar().GetPosition(), {10, 10}), 0.5);
    EXPECT_NEAR(venue.game.Received(Routes::move).back().at("y").get<float>(), 10, 0.5);
}

TEST_F(JoystickTest, ItTakesTheMouse) {
    StartMatch(GAME_TYPE::TuanDui);
    PlacePlayer({});
    auto* window = &Stage::Instance().Window();
    const QPoint centre = PointOf(Find("Joystick"));
    QTest::mousePress(window, Qt::LeftButton, {}, centre);
    QTest::mouseMove(window, centre - QPoint(150, 0));
    Advance(1);
    QTest::mouseRelease(window, Qt::LeftButton, {}, centre);
    // The same check for the mouse: without the release x would reach about -20.
    Advance(1);
    EXPECT_NEAR(Avatar().GetPosition().x, -10, 0.3);
}

using VirtualGunTest = MatchFixture;

TEST_F(VirtualGunTest, ATapHitsTheFirstAvatarInRangeAndNeverTheShooter) {
    StartMatch(GAME_TYPE::TuanDui);
    venue.game.Override(Routes::shot, nullptr);
    PlacePlayer({0.5F, 0});
    Players().LocalPlayerFire({5, 0});
    EXPECT_TRUE(log.Has("the bullet pool is empty"));

    BulletManager::Instance().LoadAssets();
    GunManager::Instance().LoadAssets();
    // Seen from x = 0.5, b3 is 11 metres away and b4 stands half a metre behind it on the same
    // line, so the hit must name b3.
    Other("b3").PlaceAt({11.5F, 0});
    Other("b4").PlaceAt({12, 0});
    // 32 metres straight up, too far to be hit: the shot that way is sent with its start and
    // direction and names no target.
    Other("b5").PlaceAt({0.5F, 32});
    TouchDown(PointOf(Other("b3").Object().Find("Icon")));
    TouchUp();
    Advance(1);
    Players().LocalPlayerFire({0.5F, 1});
    // This shot flies from b3's place towards the player. The last request below is still the one
    // fired before it, so it reports nothing.
    BulletManager::Instance().OnShot({11.5F, 0}, {-1, 0});
    Advance(1);

    const auto shots = venue.game.Received(Routes::shot);
    ASSERT_EQ(shots.size(), 3U);
    EXPECT_EQ(shots[1].dump(), R"({"pos":2,"fid":"u1","sid":"b3"})");
    EXPECT_EQ(shots[2].dump(), R"({"x1":"0.500","y1":"0.000","z1":"0.000","x2":"0.000","y2":"1.000","z2":"0.000"})");
    EXPECT_FALSE(IsShown("bullet1"));
    EXPECT_LT(Find("bullet2").Position().x, 2);
}

}  // namespace
}  // namespace skirmish

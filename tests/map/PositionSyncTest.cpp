/*
 * Checks how positions travel: fixes and pushes move avatars on the map, and the local avatar's
 * position goes out to the game server. The local path runs from a fix through the GPS transform
 * to the avatar, and from there to move messages at a fixed interval; the remote path runs from an
 * OnMove push through the network transform. Results depend on the clock, so tests advance it in
 * frames of 0.02 s or in send intervals of 0.2 s.
 */
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "map/gps/GPSTransform.h"
#include "net/NetworkTransform.h"
#include "net/Routes.h"
#include "platform/scene/Camera.h"
#include "support/AppTest.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {
namespace {

class PositionSyncTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        StartMatch(GAME_TYPE::TuanDui);
        PlacePlayer({});
        // Two send intervals let the moves caused by the placement go out before they are
        // forgotten, so that counts start from zero.
        Advance(0.4);
        venue.game.ForgetReceived();
    }

    static PlayerComponent& Me() { return *PlayerManager::Instance().localPlayerComponent.Get(); }
    // Enters behind the GPS source, directly in metres, so neither projection nor room offset
    // applies.
    static void Fix(Vec2 position) { Me().gpsTransform->OnMove(position); }
    std::vector<Json> Moves() const { return venue.game.Received(Routes::move); }
};

TEST_F(PositionSyncTest, TheLocalAvatarGlidesUpToThreeMetresAndJumpsBeyond) {
    Fix({3, 0});  // 15 m/s over one interval, caught up at five times that
    Fix({3, 0});  // a repeat within the frame has no speed of its own
    Advance(0.02);
    // 3 m / 0.2 s * 5 = 75 m/s, which is 1.5 m in a frame of 0.02 s.
    EXPECT_NEAR(Me().GetPosition().x, 1.5, 1e-4);
    Advance(0.1);
    EXPECT_EQ(Me().GetPosition(), (Vec2{3, 0}));

    // 3.01 m away, just past the limit, so one frame is enough; exactly 3 m still glides.
    Fix({6.01F, 0});
    Advance(0.02);
    EXPECT_EQ(Me().GetPosition(), (Vec2{6.01F, 0}));

    Me().isReady = false;
    Fix({7, 0});
    Advance(1);
    EXPECT_EQ(Me().GetPosition(), (Vec2{6.01F, 0}));
    EXPECT_TRUE(Moves().empty() || Moves().back().at("x") != 7);
}

TEST_F(PositionSyncTest, ARemoteAvatarGlidesBelowTenMetresAndJumpsFromThere) {
    auto& other = *PlayerManager::Instance().GetPlayerById("b3");
    other.PlaceAt({});
    const auto push = [&](float x, float y) {
        venue.game.Push("OnMove", {{"id", "b3"}, {"x", x}, {"y", y}, {"z", 0}});
        Advance(0.02);
    };
    push(3, 4);
    // The way is 5 m long: 5 / 0.2 * 5 = 125 m/s, or 2.5 m in one frame.
    EXPECT_NEAR(other.GetPosition().Length(), 2.5, 1e-4);
    Advance(1);
    // Exactly 10 m, which already jumps, unlike the local limit of 3 m.
    push(13, 4);
    EXPECT_EQ(other.GetPosition(), (Vec2{13, 4}));

    for (const float x : {14.0F, 15.0F, 16.0F}) other.networkTransform->OnMove({x, 4});  // a burst after a stall
    Advance(0.2);
    EXPECT_EQ(other.GetPosition(), (Vec2{16, 4}));
    // Moving another player's avatar must not make this client report a move.
    EXPECT_TRUE(Moves().empty());
}

TEST_F(PositionSyncTest, AGearFixIsSentOnceWithTheRoomsOffsetAndTwoDecimals) {
    PlayerManager::Instance().curRoomInfo->gpsOffset = {3, -2};
    for (int repeat = 0; repeat < 20; ++repeat) {
        gear.SendGps(116 + 23.4567 / 60, 40 + 0.06 / 60);  // the origin is 116.39, 40
        Advance(0.1);
    }
    ASSERT_EQ(Moves().size(), 1U);
    EXPECT_EQ(Moves()[0].at("id"), "u1");
    // 0.000945 degrees east are 80.697 m, and the offset of 3 makes 83.70. In y, 111.035 - 2 is
    // sent as 109.03.
    EXPECT_NEAR(Moves()[0].at("x").get<double>(), 83.7, 1e-5);
    EXPECT_NEAR(Moves()[0].at("y").get<double>(), 109.03, 1e-5);
}

TEST_F(PositionSyncTest, MovesGoOutFiveTimesASecondAndASlowDriftAddsUp) {
    for (int frame = 1; frame <= 100; ++frame) {
        Me().Object().SetPosition({0.1F * static_cast<float>(frame), 0});
        Advance(0.02);
    }
    // 100 frames of 0.02 s are 2 s, hence ten intervals, although the position changes in each
    // frame.
    EXPECT_EQ(Moves().size(), 10U);

    Advance(0.2);
    venue.game.ForgetReceived();
    for (int interval = 1; interval <= 3; ++interval) {
        // Steps of 4 mm are compared with the last position sent, not with the previous interval:
        // 4 and 8 mm stay silent, 12 mm is reported.
        Me().Object().SetPosition({10, 0.004F * static_cast<float>(interval)});
        Advance(0.2);
        EXPECT_EQ(Moves().size(), interval == 3 ? 1U : 0U);
    }
}

TEST_F(PositionSyncTest, AfterARejoinAPlayerWhoHasNotMovedStillCorrectsTheRandomPosition) {
    venue.game.Override(Routes::reJoinGame, {{"code", 1}});
    PlayerManager::Instance().LocalPlayerReady2();
    Settle();
    Advance(1);
    // The avatar still stands where SetUp put it, so a move goes out just because the rejoin
    // discards what was last reported.
    ASSERT_EQ(Moves().size(), 1U);
    EXPECT_EQ(Moves()[0].at("x"), 0);
}

TEST_F(PositionSyncTest, AFixFiveMetresFromTheLastReportRecentresTheCamera) {
    const SceneObject camera = Me().Find("Camera");
    camera.SetPosition({100, 0});
    Fix({4.9F, 0});
    EXPECT_NE(camera.Position(), Vec2{});
    // 0.1 m from the previous fix but 5 m from the start: the fix of 4.9 m must not have become
    // the new reference.
    Fix({5, 0});
    Advance(0.1);
    EXPECT_EQ(WorldView::Instance().Centre(), Me().GetPosition());
}

TEST_F(PositionSyncTest, OneFingerSteersWhileAnotherPansTheMap) {
    const QPoint stick = PointOf(Find("GamePanel/Joystick"));
    TouchDown(stick, 0);
    TouchMove(stick + QPoint(40, 0), 0);
    TouchDown({480, 250}, 1);
    TouchMove({480, 300}, 1);
    Advance(0.5);
    TouchUp(1);
    const float steered = Me().GetPosition().x;
    EXPECT_GT(steered, 0);
    // Lifting the second finger must not release the stick held by the first.
    Advance(0.2);
    TouchUp(0);
    EXPECT_GT(Me().GetPosition().x, steered);
    // The pan of 50 pixels down shifts the view by 5 m, and it keeps that distance while the
    // avatar walks on.
    EXPECT_NEAR(Distance(WorldView::Instance().Centre(), Me().GetPosition() + Vec2{0, 5}), 0, 1e-3);
}

}  // namespace
}  // namespace skirmish

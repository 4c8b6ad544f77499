/*
 * Drives the map camera with touches, pinches and direct moves, and checks where the ground and
 * the rider end up. The camera is the rider's child, so it follows by itself, and a pan only
 * changes its offset from the rider.
 */
#include "map/GameMapManager.h"
#include "map/PlayerCamera.h"
#include "platform/scene/Stage.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

/// A camera that rides on a stand-in for the avatar, over plain ground. One metre is ten pixels of the window.
class CameraTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Find("LoginCanvas").SetActive(false);
        GameMapManager::Instance().CreateDefaultMap();
        Await(GameMapManager::Instance().LoadMap());
        rider = SceneObject::Create("Rider", Stage::Instance().World());
        camera = &SceneObject::Create("Camera", rider).AddComponent<CameraZoom>().GetCamera();
    }

    QPoint RiderOnScreen() const { return rider.Item()->mapToScene({}).toPoint(); }

    SceneObject rider;
    Camera* camera = nullptr;
};

TEST_F(CameraTest, ItFollowsItsParentAndAPanHoldsUntilItIsRecentred) {
    rider.SetPosition({30, -12});
    EXPECT_EQ(RiderOnScreen(), QPoint(480, 270));

    TouchDown({400, 300});
    TouchMove({500, 250});
    TouchUp();
    rider.SetPosition({31, -12});
    Advance(1);
    // The drag of 100 right and 50 up carries the rider from 480,270 to 580,220, and its later
    // move leaves that offset alone.
    EXPECT_EQ(RiderOnScreen(), QPoint(580, 220));
    // This call takes twice the window's pixels: 580,220 is passed as 1160,440.
    EXPECT_EQ(camera->ScreenToWorldPoint({1160, 440}), (Vec2{31, -12}));

    camera->Object().SetPosition({});
    Stage::Instance().Window().resize(800, 600);
    Settle();
    EXPECT_EQ(RiderOnScreen(), QPoint(400, 300));
}

TEST_F(CameraTest, AFlickGlidesOnAndComesToRest) {
    // Lets start-up jobs settle before counting, so that equality at the end proves the glide has
    // removed its own job.
    const auto jobsAtRest = (Advance(0.1), Clock::Instance().PendingJobs());
    TouchDown({400, 300});
    for (int step = 1; step <= 5; ++step) {
        Advance(0.02);
        TouchMove({400 + 20 * step, 300});
    }
    TouchUp();
    // The glide adds 2 + 1.6 + 1.28 and so on, ten metres in total, which brings x to -20.
    Advance(2);
    // Ten metres dragged, then two metres a frame, fading by 0.8.
    EXPECT_NEAR(camera->WorldPosition().x, -10 - 2 / (1 - 0.8), 0.01);
    EXPECT_EQ(Clock::Instance().PendingJobs(), jobsAtRest);
}

TEST_F(CameraTest, APinchZoomsWithinItsLimitsAndShowingResetsIt) {
    // Size is divided by the multiplier, made whole and kept within 1 to 55: 20 / 1.1 gives 18,
    // and 54 / 0.5 = 108 gives 55.
    const float cases[][3] = {{27, 1, 27}, {20, 1.1F, 18}, {54, 0.5F, 55}, {1.5F, 1.9F, 1}};
    for (const auto& [before, multiplier, after] : cases) {
        camera->SetOrthographicSize(before);
        Gestures::Instance().OnPinch({.state = GestureState::Executing, .focus = {}, .multiplier = multiplier});
        EXPECT_FLOAT_EQ(camera->OrthographicSize(), after);
        rider.SetActive(false);
        rider.SetActive(true);
        EXPECT_EQ(camera->OrthographicSize(), 27);
    }
}

TEST_F(CameraTest, AViewThatHasLeftTheAreaIsPutBackOnItsEdge) {
    const QRectF area = GameMapManager::Instance().GetVisibleArea().value();
    // Half the view is 48 metres wide, so at 47 past the edge one metre still overlaps and nothing
    // is corrected.
    const Vec2 overlapping{static_cast<float>(area.right()) + 47, 0};
    camera->SetWorldPosition(overlapping);
    Advance(0.1);
    EXPECT_EQ(camera->WorldPosition(), overlapping);

    camera->SetWorldPosition({20000, -20000});
    Advance(0.1);
    EXPECT_NEAR(WorldView::Instance().Bounds().left(), area.right(), 0.01);
    // World y points up but QRectF calls its smallest y top, so the view's upper edge meets the
    // area's lower one.
    EXPECT_NEAR(WorldView::Instance().Bounds().bottom(), area.top(), 0.01);
}

}  // namespace
}  // namespace skirmish

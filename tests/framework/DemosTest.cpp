/*
 * Runs the small demo scenes as a user would see them, attaching each demo's component and then
 * advancing the clock or clicking. Results are read from the log and from the properties of scene
 * objects.
 */
#include "platform/devices/camera/QrCodec.h"
#include "support/AppTest.h"
#include "support/DemoSheet.h"
#include "support/FakeCamera.h"

namespace skirmish {
namespace {

using DemosTest = AppTest;

TEST_F(DemosTest, TheTweenAddsItsTurnsAndRepeats) {
    const SceneObject demo = OpenDemo("Tween");
    demo.Find("btnBegin").SetRotation(30);
    demo.AddComponent<testtween>();
    Advance(2.6);
    // The tween adds 900 degrees to the starting 30 instead of turning to an absolute angle.
    EXPECT_NEAR(demo.Find("btnBegin").Rotation(), 930, 8);
    Advance(2.6);
    EXPECT_EQ(log.Count("end : end"), 1);
    // After 5.2 seconds one run has ended and a second has begun.
    EXPECT_EQ(log.Count("start :5"), 2);
}

TEST_F(DemosTest, TheColliderLogsEachEntry) {
    SwingingBall::Open();
    Advance(4);
    EXPECT_EQ(log.Count("Trigger\u00a0triggered\u00a0by\u00a0Ball"), 2);
}

TEST_F(DemosTest, TheQrDemoReadsTheCodeItWrites) {
    OpenDemo("QRCode").AddComponent<QRCode>();
    PressKey(Qt::Key_Escape);
    // The camera is shown the demo's own screen, so the code it drew is the one it reads.
    camera->Show(Screenshot());
    Advance(3);
    EXPECT_EQ(log.Count("skirmish 二维码"), 1);
}

TEST_F(DemosTest, TheLineKeepsItsScaleWhenTilingIsTurnedOff) {
    const SceneObject demo = OpenDemo("Line");
    demo.AddComponent<ExampleClass>();
    Click("Tiled");
    Click("TileAmount/Slider");
    Click("Tiled");
    EXPECT_FALSE(IsShown("TileAmount"));
    EXPECT_NEAR(demo.Find("Line").Get("textureScale").toFloat(), 2.05, 0.1);
}

}  // namespace
}  // namespace skirmish

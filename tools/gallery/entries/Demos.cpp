/*
 * Adds the demo scenes and the updater's offer to the gallery, each opened from the app's login
 * scene without signing in.
 */
#include "gallery/Gallery.h"
#include "platform/devices/camera/QrCodec.h"
#include "support/DemoSheet.h"
#include "support/FakeCamera.h"
#include "support/OfferedUpdate.h"

namespace skirmish {
namespace {

const Gallery demos = {
    {"demo-tween", [](Harness&) { OpenDemo("Tween").AddComponent<testtween>(); }},
    {"demo-collider", [](Harness&) { SwingingBall::Open(); }},
    {"demo-qr-code",
     [](Harness& app) {
         // The camera holds the code before the component that scans is added.
         app.camera->Show(QrCodec::Write("G1", {400, 300}));
         OpenDemo("QRCode").AddComponent<QRCode>();
         app.PressKey(Qt::Key_Escape);
     }},
    {"demo-line",
     [](Harness& app) {
         OpenDemo("Line").AddComponent<ExampleClass>();
         app.Click("Tiled");
     }},
    {"updater",
     [](Harness& app) {
         // This object must live until the tip is up, so the wait belongs in the same scope.
         const OfferedUpdate update(app);
         OfferedUpdate::Start();
         app.WaitUntil([&] { return !app.TipText().empty(); });
     }},
};

}  // namespace
}  // namespace skirmish

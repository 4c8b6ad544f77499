/*
 * Asks for the camera permission, starts the first camera listed and copies each frame it delivers
 * into the Picture on its object.
 */
#include "platform/devices/camera/CameraView.h"

#include "platform/controls/Controls.h"
#include "platform/core/Devices.h"
#include "platform/core/EngineLog.h"

namespace skirmish {

Task<bool> CameraView::Open(QSize size) {
    auto& capture = Devices::Get<CameraCapture>();
    if (!co_await capture.RequestPermission()) co_return false;
    const auto names = capture.Cameras();
    if (names.empty()) co_return false;

    EngineLog::Write(LogLevel::Info, "camera name: " + names.front());
    // On a second call the new session starts before the assignment destroys the old one.
    session = capture.Start(names.front(), size, Bind(this, &CameraView::OnFrame));
    co_return true;
}

void CameraView::OnFrame(const QImage& picture) {
    frame = picture;
    Picture(Object()).SetImage(frame);
}

}  // namespace skirmish

#pragma once

#include "platform/devices/camera/CameraCapture.h"
#include "platform/scene/Component.h"

namespace skirmish {

/// Shows the first camera on its object, a Picture, until it is destroyed.
class CameraView : public Component {
public:
    /// False when the user refuses or there is no camera.
    Task<bool> Open(QSize size);

    /// The latest picture; null before the first.
    const QImage& Frame() const { return frame; }

private:
    void OnDestroy() override { session.reset(); }
    void OnFrame(const QImage& picture);

    std::unique_ptr<CameraCapture::Session> session;
    QImage frame;
};

}  // namespace skirmish

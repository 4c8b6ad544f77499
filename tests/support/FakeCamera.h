#pragma once

#include "platform/devices/camera/CameraCapture.h"

namespace skirmish {

/// A camera that sees what it is shown.
class FakeCamera : public CameraCapture {
public:
    /// Holds a picture before the lens, until the next one.
    void Show(const QImage& picture) {
        seen = picture;
        if (const auto handler = listener.lock()) (*handler)(seen);
    }

    bool IsRunning() const { return !listener.expired(); }

    Task<bool> RequestPermission() override { co_return permitted; }
    std::vector<std::string> Cameras() const override { return names; }

    std::unique_ptr<Session> Start(const std::string&, QSize, FrameHandler onFrame) override {
        auto session = std::make_unique<Listening>();
        listener = session->handler = std::make_shared<FrameHandler>(std::move(onFrame));
        Show(seen);
        return session;
    }

    bool permitted = true;
    std::vector<std::string> names = {"Back camera"};

private:
    struct Listening : Session {
        std::shared_ptr<FrameHandler> handler;
    };

    std::weak_ptr<FrameHandler> listener;
    QImage seen;
};

}  // namespace skirmish

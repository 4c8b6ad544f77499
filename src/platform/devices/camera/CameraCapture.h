#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Task.h"

namespace skirmish {

/// The phone's cameras. Screens use CameraView.
class CameraCapture {
public:
    /// A running camera. It stops when this is destroyed.
    struct Session {
        virtual ~Session() = default;
    };

    using FrameHandler = std::function<void(const QImage&)>;

    static std::unique_ptr<CameraCapture> CreateDefault();
    virtual ~CameraCapture() = default;

    virtual Task<bool> RequestPermission() = 0;
    virtual std::vector<std::string> Cameras() const = 0;
    /// Captures at the size nearest to `size`. Frames arrive on the main thread.
    virtual std::unique_ptr<Session> Start(const std::string& name, QSize size, FrameHandler onFrame) = 0;
};

}  // namespace skirmish

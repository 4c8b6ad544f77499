/*
 * Captures from the cameras that Qt Multimedia lists. Callers know a camera by its description
 * alone, so Start searches the device list again and gives the match to a QtSession. That session
 * joins camera and video sink, and passes each frame to the caller's handler as a QImage until it
 * is destroyed.
 */
#include <QCamera>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoFrame>
#include <QVideoSink>

#include "platform/core/Devices.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Text.h"
#include "platform/devices/camera/CameraCapture.h"
#include "platform/devices/host/HostActivity.h"

namespace skirmish {
namespace {

// Nearness is the width difference plus the height difference. For 640x480, a format of 800x600
// scores 160 + 120 = 280 and beats 1280x720 with 640 + 240 = 880. A tie goes to the format listed
// first, and an empty list gives a default QCameraFormat.
QCameraFormat NearestFormat(const QCameraDevice& device, QSize size) {
    const auto formats = device.videoFormats();
    const auto nearest = std::ranges::min_element(formats, {}, [size](const QCameraFormat& format) {
        const QSize difference = format.resolution() - size;
        return std::abs(difference.width()) + std::abs(difference.height());
    });
    return nearest != formats.end() ? *nearest : QCameraFormat();
}

class QtSession : public CameraCapture::Session {
public:
    QtSession(const QCameraDevice& device, QSize size, CameraCapture::FrameHandler onFrame) : camera(device) {
        // Both signals are connected before the camera starts, so no early frame or error is
        // missed.
        QObject::connect(&sink, &QVideoSink::videoFrameChanged, &sink,
                         [onFrame = std::move(onFrame)](const QVideoFrame& frame) { onFrame(frame.toImage()); });
        QObject::connect(&camera, &QCamera::errorOccurred, &camera, [](QCamera::Error, const QString& text) {
            EngineLog::Write(LogLevel::Error, "camera: " + text.toStdString());
        });
        session.setCamera(&camera);
        session.setVideoSink(&sink);
        camera.setCameraFormat(NearestFormat(device, size));
        camera.start();
    }

    ~QtSession() override { camera.stop(); }

private:
    // Members are destroyed last to first, so the capture session goes before the camera and the
    // sink it refers to.
    QVideoSink sink;
    QCamera camera;
    QMediaCaptureSession session;
};

class QtCameraCapture : public CameraCapture {
public:
    Task<bool> RequestPermission() override {
        return Devices::Get<HostActivity>().RequestPermission(Permission::Camera);
    }

    std::vector<std::string> Cameras() const override {
        std::vector<std::string> names;
        for (const auto& device : QMediaDevices::videoInputs()) names.push_back(device.description().toStdString());
        return names;
    }

    // Of several cameras with the same description the first is used. A camera unplugged since
    // Cameras was called ends in the exception.
    std::unique_ptr<Session> Start(const std::string& name, QSize size, FrameHandler onFrame) override {
        for (const auto& device : QMediaDevices::videoInputs()) {
            if (device.description() == ToQt(name))
                return std::make_unique<QtSession>(device, size, std::move(onFrame));
        }
        throw std::runtime_error("there is no camera named " + name);
    }
};

}  // namespace

std::unique_ptr<CameraCapture> CameraCapture::CreateDefault() { return std::make_unique<QtCameraCapture>(); }

}  // namespace skirmish

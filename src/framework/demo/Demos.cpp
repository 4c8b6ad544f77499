/*
 * Sets up four independent demo components, each wired in its OnCreate and from then on driven by
 * callbacks. The tween demo starts its next round from the end of the last one, the collider demo
 * waits for trigger events, the QR demo polls the camera once it has opened, and the line demo
 * copies its controls to the line after each change. Their results go to the engine log or
 * straight into the scene.
 */
#include "framework/demo/Demos.h"

#include <fmt/format.h>

#include "platform/core/EngineLog.h"
#include "platform/devices/camera/CameraView.h"
#include "platform/devices/camera/QrCodec.h"
#include "platform/physics/TriggerBody.h"

namespace skirmish {
namespace {

void Print(std::string line) { EngineLog::Write(LogLevel::Info, std::move(line)); }

}  // namespace

void testtween::OnCreate() {
    btnBegin = Find("btnBegin");
    tween.Once(0.1, [this] { Spin(); });
}

void testtween::Spin() {
    constexpr float kSeconds = 5;
    constexpr float kDegrees = 5 * 360;
    AnimationStart(5);
    // The remainder keeps the start angle within one turn, so the angle does not grow from round
    // to round and lose float precision. A round that starts at 0 turns to 1800 at part 1, and the
    // next one starts from 0 again.
    const auto step = [this, from = std::fmod(btnBegin.Rotation(), 360.0F)](float part) {
        btnBegin.SetRotation(from + kDegrees * part);
        AnimationUpdate(true);
    };
    tween.Tween(kSeconds, step, [this] {
        AnimationEnd("end");
        Spin();
    });
}

void testtween::AnimationStart(float f) { Print(fmt::format("start :{}", f)); }
void testtween::AnimationEnd(const std::string& f) { Print("end : " + f); }
void testtween::AnimationUpdate(bool f) { Print(f ? "update :True" : "update :False"); }

void TestCollider::OnCreate() {
    volume.Start({.shape = TriggerShape::Circle(1), .layers = ~TriggerLayers(), .moves = true},
                 [this](TriggerEvent event, TriggerBody& other) {
                     if (event == TriggerEvent::Enter)
                         Print(Object().Name() + "\u00a0triggered\u00a0by\u00a0" + other.Object().Name());
                 });
}

void QRCode::OnCreate() {
    // The pointer must be set before StartCamera below, which uses it at once.
    camera = &Find("CameraTexture").AddComponent<CameraView>();
    Control(Object()).On("escaped()", this, [this] { ShowQRCode("skirmish 二维码", 256, 256); });
    StartCamera();
}

Task<> QRCode::StartCamera() {
    constexpr double kDelayTime = 3;
    // Checks begin only if the camera opened. Without it nothing is scanned, but Escape still
    // shows the generated code.
    if (co_await camera->Open({400, 300})) check.Repeat(0, kDelayTime, [this] { CheckQRCode(); });
}

void QRCode::CheckQRCode() const {
    // A frame without a readable code logs nothing, while a code that stays in view is logged
    // again at each check.
    if (const auto text = QrCodec::Read(camera->Frame())) Print(*text);
}

void QRCode::ShowQRCode(const std::string& text, int width, int height) const {
    Find<Picture>("QRCode").SetImage(GeneQRCode(text, width, height));
}

QImage QRCode::GeneQRCode(const std::string& text, int width, int height) {
    return QrCodec::Write(text, {width, height});
}

void ExampleClass::OnCreate() {
    tiled = Find<Toggle>("Tiled");
    tileAmount = Find<Control>("TileAmount/Slider");
    Find("Line").Set("points", QVariantList{QPointF(-2, -1), QPointF(0, -0.5), QPointF(2, -1)});
    tiled.OnChange(this, [this](bool) { Refresh(); });
    tileAmount.On("valueChanged()", this, &ExampleClass::Refresh);
    // The handlers run only on a change, so the line takes the controls' initial state from this
    // call.
    Refresh();
}

void ExampleClass::Refresh() const {
    Find("TileAmount").SetActive(tiled.IsOn());
    Find("Line").Set("tiled", tiled.IsOn());
    Find("Line").Set("textureScale", tileAmount.Get("value"));
}

}  // namespace skirmish

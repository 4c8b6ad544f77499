#pragma once

#include "framework/BehaviorBase.h"
#include "platform/physics/TriggerVolume.h"

namespace skirmish {

// Small components for trying out the engine layer. No flow of the app uses them; the gallery shows each.

class CameraView;

/// Spins its child "btnBegin" without end, and logs the tween's callbacks.
class testtween : public BehaviorBase {
private:
    void OnCreate() override;
    void Spin();
    static void AnimationStart(float f);
    static void AnimationEnd(const std::string& f);
    static void AnimationUpdate(bool f);

    SceneObject btnBegin;
    Timer tween{this};
};

/// Logs each body that comes within a metre of its object.
class TestCollider : public BehaviorBase {
private:
    void OnCreate() override;

    TriggerVolume volume{this};
};

/// Logs the QR code that the camera sees, and shows a code of its own on Escape.
class QRCode : public BehaviorBase {
public:
    void CheckQRCode() const;
    void ShowQRCode(const std::string& text, int width, int height) const;
    static QImage GeneQRCode(const std::string& text, int width, int height);

private:
    void OnCreate() override;
    Task<> StartCamera();

    CameraView* camera = nullptr;
    Timer check{this};
};

/// A line whose texture is stretched over it or tiled along it, with controls for both.
class ExampleClass : public BehaviorBase {
private:
    void OnCreate() override;
    void Refresh() const;

    Toggle tiled;
    Control tileAmount;
};

}  // namespace skirmish

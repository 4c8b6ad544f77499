#pragma once

#include "framework/scenes/PortraitScene.h"
#include "framework/ui/ScreenCanvas.h"

namespace skirmish {

/// The app-home screen: the operator's web page, upright, above a button that leaves for the login screen.
class AppScene : public PortraitScene {
public:
    using PortraitScene::PortraitScene;

    Task<> OnEnter() override;
    Task<> OnExit() override;
};

class AppCanvas : public ScreenCanvas {
public:
    static constexpr auto kName = "AppCanvas";
    static constexpr auto kTemplate = "UI/Prefabs/App/AppCanvas.prefab";

    Task<> LoadAssets() override;

private:
    void OnGame();
};

}  // namespace skirmish

#pragma once

#include "framework/scenes/SceneBase.h"
#include "framework/scenes/ScreenManager.h"

namespace skirmish {

/// A canvas scene that holds the screen upright for as long as it lasts.
class PortraitScene : public CanvasScene {
public:
    using CanvasScene::CanvasScene;

    Task<> OnEnter() override {
        co_await CanvasScene::OnEnter();
        ScreenManager::Instance().Portrait();
    }

    Task<> OnExit() override {
        ScreenManager::Instance().Landscape();
        return CanvasScene::OnExit();
    }
};

using PrivacyScene = PortraitScene;

}  // namespace skirmish

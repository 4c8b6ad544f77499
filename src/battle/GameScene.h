#pragma once

#include "framework/scenes/SceneBase.h"

namespace skirmish {

/// The battle: its canvas, the map, the avatars, the location service and the web heartbeat.
class GameScene : public CanvasScene {
public:
    using CanvasScene::CanvasScene;

    Task<> LoadAssets() override;
    Task<> OnEnter() override;
    Task<> OnExit() override;
};

}  // namespace skirmish

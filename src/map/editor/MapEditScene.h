#pragma once

#include "framework/scenes/SceneBase.h"

namespace skirmish {

/// The map editor: its canvas over the current map, seen through a camera of its own.
class MapEditScene : public CanvasScene {
public:
    using CanvasScene::CanvasScene;

    Task<> LoadAssets() override;
    Task<> OnExit() override;

    /// Brings the origin, where new elements appear, to the middle of the view.
    static void RecenterCamera();
};

}  // namespace skirmish

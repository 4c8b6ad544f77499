#pragma once

#include "framework/ui/ScreenCanvas.h"

namespace skirmish {

class GamePanel;

/// The interface of a match: the heads-up display and the joystick. Each match gets a new one.
class GameCanvas : public ScreenCanvas {
public:
    static constexpr auto kTemplate = "UI/Prefabs/Game/GameCanvas.prefab";

    Task<> LoadAssets() override;
    void UnloadAssets() override { Object().Destroy(); }

    GamePanel* gamePanel = nullptr;

private:
    void LoadGamePanel();
    void LoadJoystick() const;
};

}  // namespace skirmish

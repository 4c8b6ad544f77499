#include "ui/game/GameCanvas.h"

#include "battle/joystick/Joystick.h"
#include "ui/game/GamePanel.h"

namespace skirmish {

Task<> GameCanvas::LoadAssets() {
    LoadGamePanel();
    LoadJoystick();
    co_return;
}

void GameCanvas::LoadGamePanel() { gamePanel = &Find("GamePanel").AddComponent<GamePanel>(); }

void GameCanvas::LoadJoystick() const {
    // Inside the display, where it lies above the background and below the dialogs.
    const SceneObject joystick = Utils::LoadAsset(Joystick::kTemplate, gamePanel->Object());
    joystick.SetName("Joystick");
    joystick.AddComponent<Joystick>().Reset();
}

}  // namespace skirmish

#include "framework/launch/GameApp.h"

#include "framework/Logger.h"
#include "framework/launch/ScreenTable.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"

namespace skirmish {

Task<> GameApp::StartGame() {
    RegisterScreens();

    UIManager::Instance().StartGame();

    GameSceneManager::Instance().StartGame();

    co_await GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login);
}

void GameApp::OnDestroy() { Logger::LogError("app destroy"); }

}  // namespace skirmish

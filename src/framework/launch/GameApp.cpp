#include "framework/launch/GameApp.h"

#include "framework/Logger.h"
#include "framework/launch/ScreenTable.h"
#include "framework/resources/GameUtility.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "map/DownloadManager.h"
#include "net/NetManager.h"

namespace skirmish {

Task<> GameApp::StartGame() {
    RegisterScreens();

    UIManager::Instance().StartGame();

    GameSceneManager::Instance().StartGame();

    NetManager::Instance().StartGame();

    GameUtility::CheckDirAndCreateWhenNeeded(DownloadManager::getFileSaveDir());

    co_await GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login);
}

void GameApp::OnDestroy() { Logger::LogError("app destroy"); }

}  // namespace skirmish

#include "framework/launch/GameApp.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/audio/AudioManager.h"
#include "framework/launch/ScreenTable.h"
#include "framework/resources/GameUtility.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "gear/BluetoothManager.h"
#include "gear/DeviceSimulateManager.h"
#include "map/DownloadManager.h"
#include "net/NetManager.h"

namespace skirmish {

Task<> GameApp::StartGame() {
    RegisterScreens();

    UIManager::Instance().StartGame();

    GameSceneManager::Instance().StartGame();

    NetManager::Instance().StartGame();

    PlayerManager::Instance().Startup();
    UINoticeTip::isInGameScene = [] { return PlayerManager::Instance().isInGameScene; };
    AudioManager::hasGameEnded = [] { return PlayerManager::Instance().curGameState == GameState::END; };

    DeviceSimulateManager::Instance().Startup();
    BluetoothManager::Instance().StartGame();

    GameUtility::CheckDirAndCreateWhenNeeded(DownloadManager::getFileSaveDir());

    co_await GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login);
}

void GameApp::OnDestroy() { Logger::LogError("app destroy"); }

}  // namespace skirmish

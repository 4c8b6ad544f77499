/*
 * Starts the app's services in a fixed order and ends at the login scene, handles the version
 * check, and disposes of the network when the app is destroyed. StartGame goes from the screens
 * and host bridges through the UI and the saved data to the managers, some of which need what came
 * before them. checkVersion either loads the login scene or shows a tip, whose button leads to
 * OnYes and the address kept in updateUrl.
 */
#include "framework/launch/GameApp.h"

#include <QDesktopServices>

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/audio/AudioManager.h"
#include "framework/channel/AndroidSDKHelper.h"
#include "framework/launch/ScreenTable.h"
#include "framework/resources/GameUtility.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "gear/BluetoothManager.h"
#include "gear/DeviceSimulateManager.h"
#include "map/DownloadManager.h"
#include "net/NetManager.h"
#include "net/web/GameDataManager.h"
#include "net/web/GameWebService.h"
#include "net/web/WebReply.h"
#include "platform/core/Devices.h"
#include "platform/core/Text.h"
#include "platform/core/WebAddress.h"
#include "ui/lobby/account/AndroidBridge.h"

namespace skirmish {

Task<> GameApp::StartGame() {
    RegisterScreens();
    Guarded([] { Devices::Get<HostActivity>().KeepScreenOn(); });

    AndroidBridge::Instance().Startup();
    AndroidSDKHelper::Instance().Init();

    UIManager::Instance().StartGame();

    auto& data = GameDataManager::Instance();
    data.StartGame();
    // The audio manager is given the dereferenced setting further down, so the start stops here,
    // naming the file, when there is none.
    if (!data.setting) throw std::runtime_error("cannot read " + data.filePath);

    GameSceneManager::Instance().StartGame();

    AudioManager::Instance().StartGame(*data.setting);

    NetManager::Instance().StartGame();

    PlayerManager::Instance().Startup();
    // These two hooks are functions rather than values, so the player state is read afresh each
    // time they are called.
    UINoticeTip::isInGameScene = [] { return PlayerManager::Instance().isInGameScene; };
    AudioManager::hasGameEnded = [] { return PlayerManager::Instance().curGameState == GameState::END; };

    DeviceSimulateManager::Instance().Startup();
    BluetoothManager::Instance().StartGame();

    GameUtility::CheckDirAndCreateWhenNeeded(DownloadManager::getFileSaveDir());

    // Loaded last, so that the managers above have been started before the login scene appears.
    co_await GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login);
}

Task<> GameApp::checkVersion() {
    const Json reply =
        co_await GameWebService::Instance().VerifyVersion({{"version", appVersion}, {"platform", "android"}});
    if (!reply.is_null()) Logger::Log("result:" + JsonText(reply));
    // A null reply lets the player go on to login just like an accepted version. It is tested
    // first, so that IsOk sees only a real reply.
    if (reply.is_null() || WebReply::IsOk(reply)) {
        co_return co_await GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login);
    }
    // Any other reply is taken as the offer of an update, and at throws if the data, its address
    // or its version is absent.
    const Json& newest = reply.at("data");
    // Kept in a member because the button is pressed later, when the reply no longer exists.
    updateUrl = Utils::ToText(newest.at("url"));
    const auto text =
        fmt::format("最新版本: {}\n当前版本:{}\n是否更新", Utils::ToText(newest.at("version")), appVersion);
    UINoticeTip::Instance().ShowOneButtonTip("注意", text, "是", Bind(this, &GameApp::OnYes));
}

void GameApp::OnYes() const {
    const QUrl address(ToQt(updateUrl));
    // The address comes from the server, and openUrl would pass other schemes, such as a local
    // file, to whatever program handles them.
    if (!IsWebAddress(address)) return Logger::LogError("not an http or https address: " + updateUrl);
    QDesktopServices::openUrl(address);
}

void GameApp::OnDestroy() {
    Logger::LogError("app destroy");
    NetManager::Instance().Dispose();
}

}  // namespace skirmish

/*
 * Runs the launch as one chain of coroutines. Start puts a temporary object on the canvas, and Run
 * on that object takes the version, the channel and the bundle manager in turn before it hands
 * over to GameApp. The version step must come before the bundle manager, because it may delete the
 * writable folder that the manager looks in first. A step fails by throwing, which skips the rest
 * and ends in the handler in Start. The launch screen and the tip load through the bundle manager,
 * so they need its Initialize to be done.
 */
#include "framework/launch/GameLaunch.h"

#include <QElapsedTimer>

#include "framework/Logger.h"
#include "framework/LoggerHelper.h"
#include "framework/channel/ChannelManager.h"
#include "framework/launch/GameApp.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetBundleUtility.h"
#include "framework/resources/BuildUtils.h"
#include "framework/resources/GameUtility.h"
#include "framework/resources/updater/AssetbundleUpdater.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "platform/scene/Stage.h"

namespace skirmish {
namespace {

/// Nothing, with an error line, when the template does not load.
SceneObject PlaceOnLaunchLayer(const char* label, const std::string& path) {
    QElapsedTimer time;
    time.start();
    const auto asset = AssetBundleManager::Instance().LoadAsset(path);
    // restart also resets the clock, so the second figure leaves out the load.
    Logger::Log("Load {0} use {1}ms", label, time.restart());
    if (!asset) {
        Logger::LogError("LoadAssetAsync {0} err : {1}", label, path);
        return {};
    }
    auto& ui = UIManager::Instance();
    // LaunchLayer is looked up below the root, so the root has to exist before the copy is made.
    if (!ui.uiRoot) ui.StartGame();
    SceneObject copy = asset->Instantiate(ui.uiRoot->Find("LaunchLayer"), true);
    copy.FillParent();
    Logger::Log("Instantiate use {0}ms", time.elapsed());
    return copy;
}

}  // namespace

void GameLaunch::CreateUpdater() {
    updater = &SceneObject::Create("AssetbundleUpdater", Stage::Instance().Canvas()).AddComponent<AssetbundleUpdater>();
}

void GameLaunch::LoadLaunchScreen() {
    const SceneObject screen = PlaceOnLaunchLayer("launchPrefab", "UI/Prefabs/Common/UILaunch.prefab");
    // When the screen does not load, updater keeps its former value.
    if (screen) updater = &screen.AddComponent<AssetbundleUpdater>();
}

void GameLaunch::LoadNoticeTip() {
    const SceneObject tip = PlaceOnLaunchLayer("noticeTipPrefab", "UI/Prefabs/Common/UINoticeTip.prefab");
    if (tip) UINoticeTip::Instance().SetUIGameObject(tip);
}

Task<> GameLaunch::Start() {
    auto& stage = Stage::Instance();
    const SceneObject object = SceneObject::Create("GameLaunch", stage.Canvas());
    try {
        co_await object.AddComponent<GameLaunch>().Run();
    } catch (const std::exception& failure) {
        Logger::LogError("launch failed: {0}", failure.what());
        stage.ShowFatalError(fmt::format("启动失败，请重新安装后再试\n\n{}", failure.what()));
    }
    // Success and failure both get here, because the handler does not throw again.
    object.Destroy();
}

Task<> GameLaunch::Run() {
    LoggerHelper::Instance().Startup();

    QElapsedTimer time;
    time.start();
    co_await InitAppVersion();
    Logger::Log("InitAppVersion use {0}ms", time.restart());
    co_await InitChannel();
    Logger::Log("InitChannel use {0}ms", time.restart());
    co_await AssetBundleManager::Instance().Initialize();
    Logger::Log("AssetBundleManager Initialize use {0}ms", time.restart());

    co_await GameApp::Instance().StartGame();
}

Task<> GameLaunch::InitAppVersion() {
    const std::string packaged = co_await ReadPackagedText(BuildUtils::AppVersionFileName);
    GameApp::Instance().appVersion = packaged;

    const std::string storedPath = AssetBundleUtility::GetPersistentDataPath(BuildUtils::AppVersionFileName);
    // No stored file gives an empty text, which does not count as a version, so a first launch
    // deletes nothing. With 1.2.0 stored and 1.3.0 packaged, the folder goes.
    const std::string stored = GameUtility::SafeReadAllText(storedPath).value_or("");
    Logger::Log("streamingAppVersion = {0}, persistentAppVersion = {1}", packaged, stored);
    // Bundles that an older app downloaded would hide the newer packaged ones.
    if (BuildUtils::CheckIsNewVersion(stored, packaged)) {
        GameUtility::SafeDeleteDir(AssetBundleUtility::GetPersistentDataPath());
    }
    // This has to follow the delete, since the version file lies in the deleted folder.
    GameUtility::SafeWriteAllText(storedPath, packaged);
    ChannelManager::Instance().appVersion = packaged;
}

Task<> GameLaunch::InitChannel() {
    const std::string channelName = co_await ReadPackagedText(BuildUtils::ChannelNameFileName);
    ChannelManager::Instance().Init(channelName);
    Logger::Log("channelName = {0}", channelName);
}

Task<std::string> GameLaunch::ReadPackagedText(std::string fileName) {
    // By default this reads the packaged file even when a writable copy exists. Raw reads use
    // neither manifest nor path map, so they work before Initialize.
    const auto request = AssetBundleManager::Instance().RequestAssetFileAsync(fileName);
    co_await request->Wait();
    if (!request->error.empty()) throw std::runtime_error(request->error);
    co_return request->Text();
}

}  // namespace skirmish

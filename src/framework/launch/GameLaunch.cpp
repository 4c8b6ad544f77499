#include "framework/launch/GameLaunch.h"

#include "framework/Logger.h"
#include "framework/launch/GameApp.h"
#include "framework/resources/AssetBundleManager.h"
#include "platform/scene/Stage.h"

namespace skirmish {

Task<> GameLaunch::Start() {
    auto& stage = Stage::Instance();
    const SceneObject object = SceneObject::Create("GameLaunch", stage.Canvas());
    try {
        co_await object.AddComponent<GameLaunch>().Run();
    } catch (const std::exception& failure) {
        Logger::LogError("launch failed: {0}", failure.what());
        stage.ShowFatalError(fmt::format("启动失败，请重新安装后再试\n\n{}", failure.what()));
    }
    object.Destroy();
}

Task<> GameLaunch::Run() {
    co_await AssetBundleManager::Instance().Initialize();
    co_await GameApp::Instance().StartGame();
}

}  // namespace skirmish

/*
 * Switches screens one at a time. LoadScene queues each request in `turns`, and when its turn
 * comes Switch creates the new scene, exits the old one, shows the loading backdrop and runs the
 * new scene's OnLoad, which calls back here for LoadBackdrop and Activate. StartGame has to run
 * before the first switch, as backdrops are looked up in the list it reads.
 */
#include "framework/scenes/GameSceneManager.h"

#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/ui/UIManager.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Bundle.h"

namespace skirmish {

void GameSceneManager::StartGame() {
    const auto list = Utils::LoadRawAsset("Scenes/Scenes.json");
    if (!list) {
        Logger::LogError("load scenes bundles error scenes.assetbundle cannot be read");
        return;
    }
    backdrops = Json::parse(list->Text());
    Logger::Log("****** load scenes bundles success ******");
}

Task<> GameSceneManager::LoadScene(std::string name, SceneType type, std::function<bool()> isWanted) {
    turns.emplace_back();
    // The front entry is the running switch. With A running and B and C queued, the end of A pops
    // its entry and resolves B, while C waits on.
    if (turns.size() > 1) co_await turns.back().GetTask();
    co_await Delay(0);

    std::exception_ptr failure;
    try {
        if (!isWanted || isWanted()) co_await Switch(std::move(name), type);
    } catch (...) {
        // Held until the next turn has been released, so a failed switch does not block the queue,
        // and then rethrown to the caller.
        failure = std::current_exception();
        UIManager::Instance().HideProgress();
    }
    turns.pop_front();
    if (!turns.empty()) turns.front().Resolve();
    if (failure) std::rethrow_exception(failure);
}

Task<> GameSceneManager::Switch(std::string name, SceneType type) {
    Logger::Log("load scene: " + name);
    Logger::WatchStartLog("load scene " + name);
    // Created before the old scene exits, so an unknown type leaves the current screen as it was.
    auto next = CreateScene(name, type);
    if (!next) {
        Logger::LogError("create scene failed: " + name);
        co_return;
    }
    if (curScene) {
        // A scene whose exit fails is dropped all the same, or no later switch could get past it.
        try {
            co_await curScene->OnExit();
        } catch (...) {
            curScene.reset();
            throw;
        }
    }
    // Installed before it loads: if OnLoad throws, the next switch still finds this scene and runs
    // its OnExit.
    curScene = std::move(next);
    curScene->onProgress = [](const std::string& text, float part) {
        UIManager::Instance().UpdateProgress(text, part);
    };
    LoadLoading();
    co_await curScene->OnLoad();
    curScene->onProgress = nullptr;
    Logger::WatchStopLog();
}

std::unique_ptr<SceneBase> GameSceneManager::CreateScene(const std::string& name, SceneType type) const {
    if (const auto factory = factories.find(type); factory != factories.end()) return factory->second(name);
    Logger::LogError("unknown scene type:" + name);
    return nullptr;
}

void GameSceneManager::LoadLoading() { Activate(LoadBackdrop("loading")); }

SceneObject GameSceneManager::LoadBackdrop(const std::string& name) const {
    if (!backdrops.contains(name)) throw std::runtime_error("there is no scene " + name);
    auto backdrop = Utils::LoadAsset2(backdrops.at(name), Stage::Instance().SceneLayer());
    backdrop.SetName(name);
    backdrop.FillParent();
    return backdrop;
}

void GameSceneManager::Activate(const SceneObject& backdrop) {
    // The new backdrop is already a child of this layer, so it is spared while its siblings, such
    // as the loading backdrop, are destroyed.
    for (const auto& other : Stage::Instance().SceneLayer().Children()) {
        if (other != backdrop) other.Destroy();
    }
    backdrop.SetActive(true);
}

}  // namespace skirmish

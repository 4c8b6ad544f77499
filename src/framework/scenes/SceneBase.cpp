/*
 * Brings a scene up in fixed steps and reports progress on the way: OnLoad prepares the inactive
 * backdrop, awaits LoadAssets and OnEnter, and then has GameSceneManager show the backdrop.
 * CanvasScene adds the loading and unloading of its canvas, both keyed by the scene's name.
 */
#include "framework/scenes/SceneBase.h"

#include "framework/Logger.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"

namespace skirmish {

Task<> SceneBase::OnLoad() {
    constexpr float kSceneLoadPercent = 0.2F;
    auto& scenes = GameSceneManager::Instance();
    Report("加载场景中", kSceneLoadPercent);
    // Loaded first, so a name without a backdrop throws before the assets are loaded.
    const SceneObject backdrop = scenes.LoadBackdrop(name);
    Report("加载资源中", 0.3F);
    co_await LoadAssets();
    Report("加载资源中", 0.7F);
    co_await OnEnter();
    Report("加载资源中", 0.9F);
    UIManager::Instance().HideProgress();
    // Comes last because it destroys the loading backdrop, which covers the steps above.
    scenes.Activate(backdrop);
}

Task<> SceneBase::OnEnter() {
    Logger::Log("scene : {0} enter", name);
    co_return;
}

Task<> SceneBase::OnExit() {
    Logger::Log("scene : {0} exit", name);
    co_return;
}

Task<> SceneBase::LoadAssets() {
    Logger::Log("scene : {0} load assets", name);
    co_return;
}

void SceneBase::Report(const std::string& description, float fraction) const {
    if (onProgress) onProgress(description, fraction);
}

Task<> CanvasScene::OnExit() {
    co_await SceneBase::OnExit();
    UIManager::Instance().UnloadSceneAssets(name);
}

Task<> CanvasScene::LoadAssets() {
    co_await SceneBase::LoadAssets();
    co_await UIManager::Instance().LoadSceneAssets(name);
}

}  // namespace skirmish

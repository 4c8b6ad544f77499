/*
 * Looks up screens by name and passes loading, unloading and overlay calls on to the interface
 * root. StartGame creates that root, so it must run before any call that goes through uiRoot, and
 * each screen must be registered before it is loaded or unloaded.
 */
#include "framework/ui/UIManager.h"

#include "framework/Logger.h"
#include "framework/ui/CommonCanvas.h"

namespace skirmish {

void UIManager::StartGame() {
    if (uiRoot) uiRoot->Object().Destroy();  // the launch screen's, made from the templates before an update
    const SceneObject root = Utils::LoadAsset("UI/Prefabs/Common/UIRoot.prefab", Object());
    root.FillParent();
    uiRoot = &root.AddComponent<UIRoot>();
}

Task<> UIManager::LoadSceneAssets(std::string sceneName) {
    // An unknown name is logged and the task ends normally, so the caller cannot tell it from a
    // finished load.
    if (!screens.contains(sceneName)) {
        Logger::LogError("unknown scene " + sceneName);
        co_return;
    }
    // LoadScreen takes the entry by value, so registering the name again during the load does not
    // affect this visit.
    co_await uiRoot->LoadScreen(screens.at(sceneName));
}

void UIManager::UnloadSceneAssets(const std::string& sceneName) {
    if (!screens.contains(sceneName)) {
        Logger::LogError("unknown scene ui " + sceneName);
        return;
    }
    uiRoot->UnloadScreen(screens.at(sceneName));
}

void UIManager::ShowLoading(float timeout, const std::string& text) {
    uiRoot->commonCanvas->ShowLoading(timeout, text);
}

void UIManager::HideLoading() { uiRoot->commonCanvas->HideLoading(); }

void UIManager::UpdateProgress(const std::string& description, float progress) {
    uiRoot->commonCanvas->UpdateProgress(description, progress);
}

void UIManager::HidePanel(const std::string& path) {
    Logger::Log("hide panel " + path);
    uiRoot->HidePanel(path);
}

void UIManager::ShowTimeNotice(const std::string& title, int count, const std::string& description,
                               std::function<void(const Json&)> done) {
    uiRoot->commonCanvas->ShowTimeNotice(title, count, description, std::move(done));
}

void UIManager::ShowCodeMsg(const Json& code) {
    Logger::LogError("code error :" + (code.is_null() ? std::string() : JsonText(code)));
}

}  // namespace skirmish

/*
 * Ties the web page to the life of its scene: opened after entry, closed before the rest of the
 * exit.
 */
#include "ui/lobby/web/AppScene.h"

#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "ui/lobby/web/WebViewManager.h"

namespace skirmish {

Task<> AppScene::OnEnter() {
    co_await PortraitScene::OnEnter();
    // The page is placed over an object inside AppCanvas, so the base entry has to finish first.
    WebViewManager::Instance().Show(UIManager::Instance().uiRoot->Find(AppCanvas::kName).Find("AppPanel/WebView"));
}

Task<> AppScene::OnExit() {
    WebViewManager::Instance().Close();
    return PortraitScene::OnExit();
}

Task<> AppCanvas::LoadAssets() {
    Find<Button>("AppPanel/AppMenu/Game").OnClick(this, &AppCanvas::OnGame);
    co_return;
}

void AppCanvas::OnGame() {
    ScreenManager::Instance().Landscape();
    GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login);
}

}  // namespace skirmish

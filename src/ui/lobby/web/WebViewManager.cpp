/*
 * Opens the home page over a given area and turns the page's messages into scene changes. Show
 * replaces the view that was open, and OnMessage picks the scene by the message path. A message
 * with an unknown path has no effect.
 */
#include "ui/lobby/web/WebViewManager.h"

#include "framework/Consts.h"
#include "framework/Logger.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "platform/core/Devices.h"

namespace skirmish {

void WebViewManager::Show(const SceneObject& area) {
    // The old view goes before the new one opens, so the two do not overlap.
    Close();
    webView = Devices::Get<WebBrowser>().Open(
        area, Consts::appHomeUrl,
        {.onMessage = Bind(this, &WebViewManager::OnMessage),
         .onError = [](const std::string& description) { Logger::LogError("page error " + description); }});
    // Without a view there is nothing to clear or show.
    if (!webView) return;
    webView->ClearCache();  // the operator changes the page under the same address
    webView->Show();
}

void WebViewManager::OnMessage(const WebBrowser::Message& message) {
    if (message.path == "area") OnArea(message);
    if (message.path == "login") GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login);
}

void WebViewManager::OnArea(const WebBrowser::Message& message) {
    UIManager::Instance().ShowLoading(2, "");
    const auto id = message.arguments.find("id");
    // A missing id and an empty one are logged apart, and neither leaves the page.
    if (id == message.arguments.end()) return Logger::LogError("enter area error");
    if (id->second.empty()) return Logger::LogError("cur room id is null");
    GameSceneManager::Instance().LoadScene(SceneNames::lobby, SceneType::Lobby);
}

}  // namespace skirmish

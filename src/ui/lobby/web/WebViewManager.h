#pragma once

#include "framework/MonoSingleton.h"
#include "platform/devices/webview/WebBrowser.h"

namespace skirmish {

/// Shows the operator's home page and follows its messages: "area" with an `id` to the lobby, "login" to the login.
class WebViewManager : public MonoSingleton<WebViewManager> {
public:
    void Show(const SceneObject& area);
    void Close() { webView.reset(); }

private:
    void OnDestroy() override { Close(); }
    void OnMessage(const WebBrowser::Message& message);
    void OnArea(const WebBrowser::Message& message);

    std::unique_ptr<WebBrowser::View> webView;
};

}  // namespace skirmish

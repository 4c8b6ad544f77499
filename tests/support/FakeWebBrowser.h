#pragma once

#include "platform/devices/webview/WebBrowser.h"

namespace skirmish {

/// A browser that loads nothing. Speak for the open page through `Page()`.
class FakeWebBrowser : public WebBrowser {
public:
    bool IsOpen() const { return !page.expired(); }
    /// Throws when no page is open.
    Handlers Page() const { return *std::shared_ptr(page); }

    std::unique_ptr<View> Open(const SceneObject&, const std::string& address, Handlers handlers) override {
        opened.push_back(address);
        auto view = std::make_unique<OpenPage>();
        page = view->handlers = std::make_shared<Handlers>(std::move(handlers));
        return view;
    }

    std::vector<std::string> opened;

private:
    struct OpenPage : View {
        std::shared_ptr<Handlers> handlers;
    };

    std::weak_ptr<Handlers> page;
};

}  // namespace skirmish

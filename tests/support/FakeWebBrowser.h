#pragma once

#include "platform/devices/webview/WebBrowser.h"

namespace skirmish {

/// A browser that loads nothing and remembers its calls. Speak for the open page through `Page()`.
class FakeWebBrowser : public WebBrowser {
public:
    bool IsOpen() const { return !page.expired(); }
    /// Throws when no page is open.
    Handlers Page() const { return *std::shared_ptr(page); }

    std::unique_ptr<View> Open(const SceneObject&, const std::string& address, Handlers handlers) override {
        calls.push_back("Open(" + address + ")");
        auto view = std::make_unique<OpenPage>(calls);
        page = view->handlers = std::make_shared<Handlers>(std::move(handlers));
        return view;
    }

    /// Such as "Open(http://host/)", then "ClearCache()" and "Show()" of that page.
    std::vector<std::string> calls;

private:
    struct OpenPage : View {
        explicit OpenPage(std::vector<std::string>& calls) : calls(calls) {}
        void ClearCache() override { calls.push_back("ClearCache()"); }
        void Show() override { calls.push_back("Show()"); }

        std::vector<std::string>& calls;
        std::shared_ptr<Handlers> handlers;
    };

    std::weak_ptr<Handlers> page;
};

}  // namespace skirmish

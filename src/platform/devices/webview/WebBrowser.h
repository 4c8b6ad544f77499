#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/scene/SceneObject.h"

namespace skirmish {

/// Shows web pages inside the app.
///
/// A page speaks to the app by navigating to an address such as "skirmish:area?id=42", which is reported and not
/// loaded.
class WebBrowser {
public:
    static constexpr auto kMessageScheme = "skirmish";

    struct Message {
        std::string path;
        std::map<std::string, std::string> arguments;
    };

    /// Both are called on the main thread.
    struct Handlers {
        std::function<void(const Message&)> onMessage;
        std::function<void(const std::string& description)> onError;
    };

    /// A page over its area. It closes when this is destroyed.
    struct View {
        virtual ~View() = default;
        /// Empties the browser's HTTP cache, which on a phone is the whole app's, so that Show loads nothing from it.
        virtual void ClearCache() = 0;
        /// Loads the address and shows the page.
        virtual void Show() = 0;
    };

    /// Process-wide set-up, before the application object is made. It loads nothing of the browser.
    static void Prepare();
    static std::unique_ptr<WebBrowser> CreateDefault();
    virtual ~WebBrowser() = default;

    /// Lays a hidden view of `address` over `area`, which it then follows; it loads nothing until Show. Null, after
    /// `onError`, when no view can be made.
    virtual std::unique_ptr<View> Open(const SceneObject& area, const std::string& address, Handlers handlers) = 0;
};

}  // namespace skirmish

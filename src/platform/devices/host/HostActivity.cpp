/*
 * Keeps one handler for each pair of object and method, and delivers the host's texts to it
 * through the event loop of this object's thread.
 */
#include "platform/devices/host/HostActivity.h"

#include "platform/core/EngineLog.h"

namespace skirmish {

void HostActivity::Listen(const std::string& object, const std::string& method, Handler handler) {
    handlers[{object, method}] = std::move(handler);
}

void HostActivity::Send(std::string object, std::string method, std::string text) {
    auto deliver = [this, address = std::pair(std::move(object), std::move(method)), text = std::move(text)] {
        const auto found = handlers.find(address);
        if (found == handlers.end()) {
            // Without the text, which can be an account id.
            return EngineLog::Write(LogLevel::Error, "no receiver for " + address.first + "." + address.second);
        }
        // The handler is copied first, so it stays alive if it calls Listen for its own address.
        Guarded([&, handler = found->second] { handler(text); });
    };
    QMetaObject::invokeMethod(this, std::move(deliver), Qt::QueuedConnection);
}

}  // namespace skirmish

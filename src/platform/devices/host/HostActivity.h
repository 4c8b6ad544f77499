#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/core/Owner.h"
#include "platform/core/Task.h"

namespace skirmish {

enum class Orientation;
enum class Permission { Bluetooth, Location, Camera };

/// The Android activity that hosts the app. The app calls its methods by name, and it answers by sending one text to
/// a named method of a named object. JniHostActivity.cpp says what the host must provide.
class HostActivity : public Owner {
public:
    using Arguments = std::vector<std::string>;
    using Handler = std::function<void(const std::string& text)>;
    enum class Target { Instance, Class };

    static std::unique_ptr<HostActivity> CreateDefault();

    /// False on a desktop.
    virtual bool IsPresent() = 0;
    /// Calls a method that takes texts and returns nothing. Throws when there is no host, or when the call fails.
    virtual void Call(const std::string& method, const Arguments& arguments, Target target) = 0;

    // Without a host these do nothing, and everything is allowed.
    virtual void KeepScreenOn() = 0;
    virtual void SetOrientation(Orientation orientation) = 0;
    /// Empties the cache that every web view of the app shares, before any load that is asked for later.
    virtual void ClearWebCache() = 0;
    /// Asks the user, unless it has been granted. False when it is refused.
    virtual Task<bool> RequestPermission(Permission permission) = 0;

    /// Makes `handler` the receiver of that address. Make it with Bind.
    void Listen(const std::string& object, const std::string& method, Handler handler);
    /// The host's answer. Safe on any thread; the handler runs later, on the main thread.
    void Send(std::string object, std::string method, std::string text);

private:
    std::map<std::pair<std::string, std::string>, Handler> handlers;
};

}  // namespace skirmish

#pragma once

#include "framework/Singleton.h"
#include "platform/devices/host/HostActivity.h"

namespace skirmish {

/// Calls methods of the Android host activity by name, and lets named objects hear its answers.
class AndroidSDKHelper : public Singleton<AndroidSDKHelper> {
public:
    using Arguments = HostActivity::Arguments;

    /// Looks for the activity, unless it has been found.
    void Init() override;

    /// Logs and absorbs any failure, a missing host included.
    static void FuncCall(const std::string& methodName, const Arguments& param = {});
    /// Without a host these log an error. A failure inside the host throws.
    void Call(const std::string& methodName, const Arguments& param = {}) const;
    void CallStatic(const std::string& methodName, const Arguments& param = {}) const;

    /// Lets the host reach `handler` by `methodName` and the name of the receiver's scene object:
    ///
    ///     AndroidSDKHelper::Expose(this, "OnLoginWechat", &AndroidBridge::OnLoginWechat);
    template <class Receiver, class Handler>
    static void Expose(Receiver* receiver, const std::string& methodName, Handler handler) {
        Host().Listen(receiver->Object().Name(), methodName, Bind(receiver, std::move(handler)));
    }

private:
    static HostActivity& Host();

    bool hasActivity = false;
};

}  // namespace skirmish

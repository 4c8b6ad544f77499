/*
 * Forwards calls by name to the Android host activity, on its instance or its class.
 */
#include "framework/channel/AndroidSDKHelper.h"

#include "framework/Logger.h"
#include "platform/core/Devices.h"

namespace skirmish {

HostActivity& AndroidSDKHelper::Host() { return Devices::Get<HostActivity>(); }

// Once found, the activity is not looked for again. If it is absent now, Call and CallStatic only
// log until Init runs again.
void AndroidSDKHelper::Init() { hasActivity = hasActivity || Host().IsPresent(); }

void AndroidSDKHelper::FuncCall(const std::string& methodName, const Arguments& param) {
    try {
        // Asks the host without looking at hasActivity, so this works before any instance exists.
        Host().Call(methodName, param, HostActivity::Target::Instance);
    } catch (const std::exception& failure) {
        Logger::Log("call sdk get exception methodName:{0} message: {1}", methodName, failure.what());
    }
}

void AndroidSDKHelper::Call(const std::string& methodName, const Arguments& param) const {
    if (!hasActivity) return Logger::LogError("called error " + methodName);
    Host().Call(methodName, param, HostActivity::Target::Instance);
}

void AndroidSDKHelper::CallStatic(const std::string& methodName, const Arguments& param) const {
    if (!hasActivity) return Logger::LogError("called static error " + methodName);
    Host().Call(methodName, param, HostActivity::Target::Class);
}

}  // namespace skirmish

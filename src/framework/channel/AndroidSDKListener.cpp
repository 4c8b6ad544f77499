/*
 * Registers the callbacks that the host reaches by name on this component's scene object. Each one
 * logs its message, and those with an action pass the result on to ChannelManager.
 */
#include "framework/channel/AndroidSDKListener.h"

#include "framework/Logger.h"
#include "framework/channel/ChannelManager.h"
#include "platform/core/Text.h"

namespace skirmish {

void AndroidSDKListener::Init() {
    AddCallback("InitCallback", "InitSDKComplete with msg : ", [](const std::string& msg) {
        ChannelManager::Instance().OnInitSDKCompleted(msg);
    });
    AddCallback("DownloadGameCallback", "Download game with msg: ", [](const std::string& msg) {
        // Text that is no number parses to nothing, which never equals 0, so it is reported as a
        // failure.
        ChannelManager::Instance().OnDownloadGameFinished(ParseNumber<int>(msg) == 0);
    });
    AddCallback("DownloadGameProgressValueChangeCallback", "Download game progress : ", [](const std::string& msg) {
        // Unreadable progress counts as 0.
        ChannelManager::Instance().OnDownloadGameProgressValueChange(ParseNumber<int>(msg).value_or(0));
    });
    AddCallback("InstallApkCallback", "Install apk with msg: ", [](const std::string& msg) {
        ChannelManager::Instance().OnInstallGameFinished(ParseNumber<int>(msg) == 0);
    });
    // These three have no action and are only logged.
    AddCallback("LoginCallback", "Login with msg : ");
    AddCallback("LogoutCallback", "Logout with msg : ");
    AddCallback("PayCallback", "SDKPay complete with msg : ");
}

void AndroidSDKListener::AddCallback(const char* name, const char* logText, void (*action)(const std::string&)) {
    // The closure keeps the logText pointer, not a copy, so the text must live as long as the
    // callback; string literals do.
    AndroidSDKHelper::Expose(this, name, [logText, action](const std::string& msg) {
        Logger::Log(logText + msg);
        if (action) action(msg);
    });
}

}  // namespace skirmish

#pragma once

#include "framework/MonoSingleton.h"

namespace skirmish {

/// The object to which the host sends its answers to the channel's calls. It passes them to ChannelManager.
class AndroidSDKListener : public MonoSingleton<AndroidSDKListener> {
public:
    void Init() override;

private:
    void AddCallback(const char* name, const char* logText, void (*action)(const std::string& msg) = nullptr);
};

}  // namespace skirmish

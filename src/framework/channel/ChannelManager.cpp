/*
 * Forwards the app's requests to the distribution channel and hands the host's later answers back
 * to whoever asked. A request stores its callbacks first and then calls the channel; the answer
 * comes in through an On method, which finds the callbacks in the members. Download and install
 * share one pair of result callbacks, so starting either one replaces those of the other. Init has
 * to run before any request, because it supplies the channel.
 */
#include "framework/channel/ChannelManager.h"

#include "framework/Logger.h"
#include "framework/channel/AndroidSDKListener.h"

namespace skirmish {

void ChannelManager::Init(const std::string& name, std::unique_ptr<BaseChannel> newChannel) {
    channelName = name;
    channel = std::move(newChannel);
    AndroidSDKListener::Instance().Startup();
}

std::unique_ptr<BaseChannel> ChannelManager::CreateChannel(const std::string&) {
    return std::make_unique<TestChannel>();
}

BaseChannel& ChannelManager::Channel() const {
    if (!channel) throw std::logic_error("there is no channel yet");
    return *channel;
}

void ChannelManager::InitSDK(Callback callback) {
    onInitCompleted = std::move(callback);
    Channel().Init();
    Channel().DataTrackInit();
}

void ChannelManager::StartDownloadGame(const std::string& url, Callback succeed, Callback fail,
                                       ProgressCallback progress, const std::string& saveName) {
    onActionSucceed = std::move(succeed);
    onActionFailed = std::move(fail);
    onActionProgressValueChange = std::move(progress);
    Channel().DownloadGame(url, saveName);
}

void ChannelManager::InstallGame(Callback succeed, Callback fail) {
    onActionSucceed = std::move(succeed);
    onActionFailed = std::move(fail);
    Channel().InstallApk();
}

void ChannelManager::OnInitSDKCompleted(const std::string& msg) {
    Logger::Log("OnInitSDKCompleted : " + msg);
    Logger::platChannel = channelName;
    // The exchange empties the slot before the call, so a repeated answer runs nothing, and a
    // callback that calls InitSDK again keeps its new callback.
    if (const auto completed = std::exchange(onInitCompleted, {})) completed();
}

void ChannelManager::OnDownloadGameProgressValueChange(int progress) const {
    // Calls a copy, so the function stays alive even if the report replaces or clears the member.
    if (const auto report = onActionProgressValueChange) report(progress);
}

void ChannelManager::OnActionFinshed(bool succeed) {
    // Cleared first, because the callback may start the next action: a download's success starts the install.
    const Callback finished = succeed ? onActionSucceed : onActionFailed;
    onActionSucceed = onActionFailed = nullptr;
    onActionProgressValueChange = nullptr;
    if (finished) finished();
}

}  // namespace skirmish

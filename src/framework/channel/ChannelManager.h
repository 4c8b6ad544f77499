#pragma once

#include "framework/Singleton.h"
#include "framework/channel/BaseChannel.h"

namespace skirmish {

/// Holds the distribution channel, the version texts, and the callbacks that wait for the host's answers.
class ChannelManager : public Singleton<ChannelManager> {
public:
    using Callback = std::function<void()>;
    using ProgressCallback = std::function<void(int)>;

    using Singleton::Init;
    void Init(const std::string& name) { Init(name, CreateChannel(name)); }
    void Init(const std::string& name, std::unique_ptr<BaseChannel> newChannel);
    static std::unique_ptr<BaseChannel> CreateChannel(const std::string& name);

    bool IsInternalVersion() const { return !channel || channel->IsInternalChannel(); }
    std::string GetProductName() const { return channel ? channel->GetProductName() : "game"; }
    bool IsGooglePlay() const { return channel && channel->IsGooglePlay(); }

    // These need Init. One download or install is pending at a time, and there is no time-out.
    void InitSDK(Callback callback);
    void StartDownloadGame(const std::string& url, Callback succeed, Callback fail, ProgressCallback progress,
                           const std::string& saveName);
    void InstallGame(Callback succeed, Callback fail);

    // The host's answers.
    void OnInitSDKCompleted(const std::string& msg);
    void OnDownloadGameProgressValueChange(int progress) const;
    void OnDownloadGameFinished(bool succeed) { OnActionFinshed(succeed); }
    void OnInstallGameFinished(bool succeed) { OnActionFinshed(succeed); }

    std::string channelName;
    std::string noticeVersion;
    std::string resVersion;
    std::string appVersion;

private:
    BaseChannel& Channel() const;
    void OnActionFinshed(bool succeed);

    std::unique_ptr<BaseChannel> channel;
    Callback onInitCompleted;
    Callback onActionSucceed;
    Callback onActionFailed;
    ProgressCallback onActionProgressValueChange;
};

}  // namespace skirmish

#pragma once

#include "framework/BehaviorBase.h"
#include "framework/resources/updater/UpdateSource.h"

namespace skirmish {

/// Brings the app up to date, on the launch screen. The launch does not run it.
///
/// It learns the versions on offer. A newer app is downloaded and installed by the host. Otherwise the bundles whose
/// hash has changed are fetched, checked and stored, then the manifest, and last the version; then it destroys itself.
class AssetbundleUpdater : public BehaviorBase {
public:
    static constexpr int MAX_DOWNLOAD_NUM = 5;
    static constexpr int UPDATE_SIZE_LIMIT = 5242880;  // in KB

    Task<> StartCheckUpdate();
    /// Waits until the channel's kit has started in the host.
    Task<> InitSDK();

    static std::string KBSizeToString(int kbSize);
    static bool ShowUpdatePrompt(int downloadSize) { return downloadSize >= UPDATE_SIZE_LIMIT; }

private:
    void OnCreate() override;

    Task<> InitLocalVersion();
    Task<> CheckGameUpdate(bool internal);
    Task<bool> LoadHostManifest(bool internal);
    Task<> StartUpdate();
    Task<> DownloadInTurn();
    bool Store(ResourceWebRequester& request) const;
    void ShowProgress(std::size_t total) const;
    Task<> UpdateFinish();
    Task<> DownloadGame();
    void StartDownloadGame();
    void OnGameDownloaded();
    void OnGameDownloadFailed();
    void StartGame();
    void ShowStatus(const char* text) const;

    Label statusText;
    Bar slider;

    UpdateSource server;
    std::string clientAppVersion;
    std::string clientResVersion;
    Manifest hostManifest;
    Manifest::Names needDownloadList;
    std::vector<AssetBundleManager::Request> downloadingRequest;
    int finishedDownloadCount = 0;
    bool hasError = false;
};

}  // namespace skirmish

/*
 * Runs the update as a chain of coroutines that starts at StartCheckUpdate. It finds the local
 * versions, asks the server for its own, and then either hands over to the app download or
 * compares manifests and fetches the bundles that differ. The download lanes share
 * needDownloadList, downloadingRequest, finishedDownloadCount and hasError. The resource path ends
 * in StartGame, while the app download goes on through callbacks and tips.
 */
#include "framework/resources/updater/AssetbundleUpdater.h"

#include <QElapsedTimer>

#include "framework/Logger.h"
#include "framework/channel/ChannelManager.h"
#include "framework/resources/AssetBundleUtility.h"
#include "framework/resources/BuildUtils.h"
#include "framework/resources/GameUtility.h"
#include "framework/resources/URLSetting.h"
#include "framework/ui/UINoticeTip.h"
#include "platform/devices/Connectivity.h"

namespace skirmish {
namespace {

std::string StoredPath(const std::string& fileName) { return AssetBundleUtility::GetPersistentDataPath(fileName); }

Task<> Ask(const std::string& title, const std::string& text, const std::string& button = "确定") {
    UINoticeTip::Instance().ShowOneButtonTip(title, text, button);
    return UINoticeTip::Instance().WaitForResponse();
}

QElapsedTimer Stopwatch() {
    QElapsedTimer time;
    time.start();
    return time;
}

}  // namespace

void AssetbundleUpdater::OnCreate() {
    statusText = Label(Object().TryFind("ContentRoot/LoadingDesc"));
    slider = Bar(Object().TryFind("ContentRoot/SliderBar"));
    // The bar stays hidden until ShowStatus starts a step that has progress to show.
    slider.SetActive(false);
    statusText.SetText("正在检测资源更新...");
}

std::string AssetbundleUpdater::KBSizeToString(int kbSize) {
    if (kbSize < 1024) return fmt::format("{}K", kbSize);
    // Tenths of a megabyte, with a half rounded up: fmt would round an exact half, such as 1.25, to the even tenth.
    const std::int64_t tenths = (std::int64_t{kbSize} * 10 + 512) / 1024;
    // For 1536 KB the tenths are (15360 + 512) / 1024 = 15, which gives "1.5M". The 64-bit type
    // keeps the product from overflowing for large sizes.
    return fmt::format("{}.{}M", tenths / 10, tenths % 10);
}

Task<> AssetbundleUpdater::StartCheckUpdate() {
    const auto time = Stopwatch();
    co_await InitLocalVersion();
    Logger::Log("InitLocalVersion use {0}ms", time.elapsed());

    const auto& channel = ChannelManager::Instance();
    const bool internal = channel.IsInternalVersion();
    // The server's versions start out equal to the client's, so a value that Discover leaves alone
    // does not look like an update.
    server.appVersion = clientAppVersion;
    server.resVersion = clientResVersion;
    co_await server.Discover(internal);

    if (internal && channel.IsGooglePlay()) {
        Logger::LogError("No support for local server download game for GooglePlay now !!!");
    } else if (BuildUtils::CheckIsNewVersion(clientAppVersion, server.appVersion)) {
        // Leaves without StartGame, so this object stays alive for the callbacks of the download.
        co_return co_await DownloadGame();
    }
    // Internal builds compare manifests even when the version has not changed.
    if (internal || BuildUtils::CheckIsNewVersion(clientResVersion, server.resVersion))
        co_await CheckGameUpdate(internal);
    StartGame();
}

Task<> AssetbundleUpdater::InitSDK() {
    const Completion<> started;
    // The callback holds its own copy of the completion, because this function can return before
    // the host answers.
    ChannelManager::Instance().InitSDK([started] { started.Resolve(); });
    return started.GetTask();
}

Task<> AssetbundleUpdater::InitLocalVersion() {
    auto& channel = ChannelManager::Instance();
    clientAppVersion = channel.appVersion;

    const auto packaged = AssetBundleManager::Instance().RequestAssetFileAsync(BuildUtils::ResVersionFileName);
    co_await packaged->Wait();
    const std::string stored = GameUtility::SafeReadAllText(StoredPath(BuildUtils::ResVersionFileName)).value_or("");
    // The newer of the two versions wins. If the app was packaged with 1.2.0 and 1.1.5 is stored
    // from an earlier update, 1.2.0 is used and replaces the stored one.
    clientResVersion = BuildUtils::CheckIsNewVersion(packaged->Text(), stored) ? stored : packaged->Text();
    GameUtility::SafeWriteAllText(StoredPath(BuildUtils::ResVersionFileName), clientResVersion);

    const std::string notice = GameUtility::SafeReadAllText(StoredPath(BuildUtils::NoticeVersionFileName)).value_or("");
    // The default is kept in memory only; the log line below shows the stored text, which may be
    // empty.
    channel.noticeVersion = notice.empty() ? "1.0.0" : notice;
    Logger::Log("streamingResVersion = {0}, persistentResVersion = {1}, persistentNoticeVersion = {2}",
                packaged->Text(), stored, notice);
}

// Resources

Task<> AssetbundleUpdater::CheckGameUpdate(bool internal) {
    Logger::Log("Resource download url : " + URLSetting::SERVER_RESOURCE_URL);
    auto time = Stopwatch();
    // Outside internal builds this repeats until a manifest arrives, with the report awaited
    // between attempts. An internal build gives up after one failure and goes on to StartGame with
    // the resources it has.
    while (!co_await LoadHostManifest(internal)) {
        if (internal) co_return;
    }
    needDownloadList = AssetBundleManager::Instance().CurManifest().CompareTo(hostManifest);
    Logger::Log("CheckIfNeededUpdate use {0}ms", time.restart());
    if (needDownloadList.empty()) {
        Logger::Log("No resources to update...");
        // Even with nothing to fetch, the new manifest and version still have to be stored, or the
        // same check would run at the next launch.
        co_return co_await UpdateFinish();
    }

    const int downloadSize = co_await server.SizeOf(needDownloadList);
    Logger::Log("GetDownloadAssetBundlesSize : {0}, use {1}ms", KBSizeToString(downloadSize), time.elapsed());
    if (internal || ShowUpdatePrompt(downloadSize)) {
        // The tip has a single button, so it announces the size and waits; the update follows in
        // either case.
        co_await Ask("更新提示", fmt::format("本次更新需要消耗{0}流量！", KBSizeToString(downloadSize)));
    }

    time.restart();
    co_await StartUpdate();
    Logger::Log("Update use {0}ms", time.restart());
    co_await UpdateFinish();
    Logger::Log("UpdateFinish use {0}ms", time.elapsed());
    co_await server.SaveNotice();
}

Task<bool> AssetbundleUpdater::LoadHostManifest(bool internal) {
    const auto request = UpdateSource::Download(Manifest::AssetbundleName + (internal ? "" : server.CacheStamp()));
    co_await request->Wait();
    if (request->error.empty()) hostManifest.LoadFromAssetbundle(request->Assetbundle());
    hostManifest.SaveBytes(request->bytes);
    // The length is the test of success, because LoadFromAssetbundle returns nothing and a failed
    // load leaves the manifest empty. A valid manifest without bundles therefore counts as a
    // failure too.
    if (hostManifest.Length() > 0) co_return true;
    co_await UpdateSource::Report("Download host manifest", request->assetbundleName, request->url,
                                  request->error.empty() ? "not a manifest" : request->error);
    co_return false;
}

Task<> AssetbundleUpdater::StartUpdate() {
    ShowStatus("正在更新资源...");
    Logger::Log("{0} resources to update...", needDownloadList.size());
    Timer progress(this);
    // The total is captured before the lanes take names off the list. It stays the same through
    // retries, as finishedDownloadCount does, so finished bundles keep their share of the bar.
    progress.Every(Phase::Frame, [this, total = needDownloadList.size()](float) { ShowProgress(total); });
    for (;;) {
        hasError = false;
        std::vector<Task<>> lanes;
        while (std::ssize(lanes) < MAX_DOWNLOAD_NUM) lanes.push_back(DownloadInTurn());
        // All lanes must end before the list is tested, since a running one could still put its
        // name back.
        for (const auto& lane : lanes) co_await lane;
        // A failed bundle returns to the list, so an empty list means that all are stored.
        // Otherwise the next pass fetches only what is left.
        if (needDownloadList.empty()) break;
        co_await Ask("网络错误", "游戏更新失败，请确认网络已经连接！", "重试");
    }
    slider.SetFill(1);
}

/// One bundle after another, until none is left or any download of this pass has failed.
Task<> AssetbundleUpdater::DownloadInTurn() {
    while (!hasError && !needDownloadList.empty()) {
        // There is no suspension between reading the last name and removing it, so two lanes
        // cannot take the same bundle. The local handle keeps the request alive after it is erased
        // from downloadingRequest.
        const auto request = downloadingRequest.emplace_back(UpdateSource::Download(needDownloadList.back()));
        needDownloadList.pop_back();
        co_await request->Wait();
        std::erase(downloadingRequest, request);

        const std::string& name = request->assetbundleName;
        if (Store(*request)) {
            Logger::Log("Finish downloading file : {0}\n from url : {1}", name, request->url);
            ++finishedDownloadCount;
        } else {
            Logger::LogError("Error when downloading file : {0}\n from url : {1}\n err : {2}", name, request->url,
                             request->error);
            // Stops the other lanes from taking more names, though downloads already under way are
            // finished and stored.
            hasError = true;
            needDownloadList.push_back(name);
        }
    }
}

bool AssetbundleUpdater::Store(ResourceWebRequester& request) const {
    if (!request.error.empty()) return false;
    // The hash is checked before writing, so bytes that do not match never replace a stored
    // bundle. The reason is left in request.error for the caller to log.
    if (Bundle::Hash(request.bytes) != hostManifest.GetAssetBundleHash(request.assetbundleName)) {
        request.error = "it does not match the manifest's hash";
    } else if (!GameUtility::SafeWriteAllBytes(StoredPath(request.assetbundleName), request.bytes)) {
        request.error = "it cannot be stored";
    }
    return request.error.empty();
}

void AssetbundleUpdater::ShowProgress(std::size_t total) const {
    auto done = static_cast<float>(finishedDownloadCount);
    // Running downloads count by their fraction. With 3 of 8 finished and two more at 0.5 and
    // 0.25, the bar shows 3.75 of 8.
    for (const auto& request : downloadingRequest) done += request->Progress();
    slider.SetFill(done, static_cast<float>(total));
}

Task<> AssetbundleUpdater::UpdateFinish() {
    statusText.SetText("正在准备资源...");
    // The version goes last: once it is stored, nothing of this update is fetched again.
    if (hostManifest.SaveToDiskCahce() &&
        GameUtility::SafeWriteAllText(StoredPath(BuildUtils::ResVersionFileName), server.resVersion)) {
        // Changed only when both writes succeed. After a failure the old version remains in use,
        // so the next launch looks for the update again.
        clientResVersion = server.resVersion;
    }
    // Runs after the writes, and also when they failed, so that the manager is set up again before
    // the game starts.
    co_await AssetBundleManager::Instance().Cleanup();
    co_await AssetBundleManager::Instance().Initialize();
}

// A new app

Task<> AssetbundleUpdater::DownloadGame() {
    co_await Ask("游戏下载", "需要下载新的游戏版本！");
    if (!IsOnLocalNetwork()) co_await Ask("游戏下载", "当前为非Wifi网络环境，下载需要消耗手机流量，继续下载？");
    StartDownloadGame();
}

// Also the handler of the retry button, so each attempt begins with an empty bar and checks the
// address again.
void AssetbundleUpdater::StartDownloadGame() {
    auto& channel = ChannelManager::Instance();
    ShowStatus("正在下载游戏...");
    const auto fileName =
        fmt::format("/{}_{}_{}.apk", channel.GetProductName(), channel.channelName, server.appVersion);
    Logger::Log("Download game : {0}", fileName);
    // A refused address takes the same way as a failed download, and its retry button leads back
    // here.
    if (!UpdateSource::IsTrusted(URLSetting::APP_DOWNLOAD_URL)) return OnGameDownloadFailed();
    channel.StartDownloadGame(URLSetting::APP_DOWNLOAD_URL, Bind(this, &AssetbundleUpdater::OnGameDownloaded),
                              Bind(this, &AssetbundleUpdater::OnGameDownloadFailed),
                              Bind(this, [this](int percent) { slider.SetFill(static_cast<float>(percent), 100); }),
                              fileName);
}

void AssetbundleUpdater::OnGameDownloaded() {
    const auto install = Bind(this, [this] {
        // This method is also the first callback of InstallGame, so the install tip appears again
        // when the host calls it. The second callback offers a new download instead.
        ChannelManager::Instance().InstallGame(Bind(this, &AssetbundleUpdater::OnGameDownloaded),
                                               Bind(this, &AssetbundleUpdater::OnGameDownloadFailed));
    });
    UINoticeTip::Instance().ShowOneButtonTip("下载完毕", "游戏下载完毕，确认安装？", "安装", install);
}

void AssetbundleUpdater::OnGameDownloadFailed() {
    UINoticeTip::Instance().ShowOneButtonTip("下载失败", "游戏下载失败！", "重试",
                                             Bind(this, &AssetbundleUpdater::StartDownloadGame));
}

void AssetbundleUpdater::StartGame() {
    Logger::clientVerstion = clientAppVersion;
    // Must come after UpdateFinish, which may have raised clientResVersion.
    ChannelManager::Instance().resVersion = clientResVersion;
    UINoticeTip::Instance().DestroySelf();
    // The object goes after a delay, and its members must not be used once that has run.
    After(0.5, [this] { Object().Destroy(); });
}

void AssetbundleUpdater::ShowStatus(const char* text) const {
    statusText.SetText(text);
    // The bar is emptied before it is shown, so the fill of an earlier step is not seen.
    slider.SetFill(0);
    slider.SetActive(true);
}

}  // namespace skirmish

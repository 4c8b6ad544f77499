#pragma once

#include <unordered_map>

#include "framework/MonoSingleton.h"
#include "framework/resources/AssetsPathMapping.h"
#include "framework/resources/BundleCache.h"
#include "framework/resources/ResourceWebRequester.h"
#include "platform/storage/Bundle.h"

namespace skirmish {

/// Turns package paths into assets, and reads raw files from the bundle folders and the resource server.
///
/// The life of a load: the path map names the bundle; it and its dependencies are read, a writable copy before the
/// packaged one; all its assets go into the cache, where they stay; and it is unloaded unless others depend on it.
/// Work advances in steps, each run after the handler that asked for it or when a download ends. At rest there are
/// none.
class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
public:
    using Request = std::shared_ptr<ResourceWebRequester>;

    /// The most downloads under way. A file is read in one go, so it never waits behind them.
    static constexpr std::size_t MAX_ASSETBUNDLE_CREATE_NUM = 5;

    void Init() override;

    /// Reads the manifest and the path map. Every load needs it.
    Task<> Initialize();
    /// Waits until nothing is under way, then forgets every bundle, asset and compiled template. Initialize comes next.
    Task<> Cleanup();

    /// Loads the asset before it returns, and runs nobody else's code meanwhile. Nothing when there is none.
    std::shared_ptr<Asset> LoadAsset(const std::string& assetPath);
    /// Nothing, with an error line, for a path that the map does not list.
    std::shared_ptr<BaseAssetAsyncLoader> LoadAssetAsync(const std::string& assetPath);
    std::shared_ptr<AssetBundleAsyncLoader> LoadAssetBundleAsync(const std::string& assetbundleName);

    // Reads that the caller consumes.
    Request RequestAssetFileAsync(const std::string& filePath, bool streamingAssetsOnly = true);
    Request RequestAssetBundleAsync(const std::string& name) { return RequestAssetFileAsync(name, false); }
    /// From the resource server; nothing, with an error line, while its address is not set.
    Request DownloadAssetFileAsync(const std::string& filePath);
    Request DownloadAssetBundleAsync(const std::string& filePath) { return DownloadAssetFileAsync(filePath); }
    Request DownloadWebResourceAsync(const std::string& url);

    bool IsProsessRunning() const { return !requests.empty() || !bundleLoaders.empty() || !assetLoaders.empty(); }
    bool IsAssetLoaded(const std::string& assetPath) const { return assetsCaching.contains(assetPath); }
    const Manifest& CurManifest() const { return manifest; }
    BundleCache& Bundles() { return bundles; }

private:
    Request Enqueue(std::string name, std::string url, ResourceWebRequester::Source source, bool noCache = true);
    void CreateAssetBundleAsync(const std::string& assetbundleName);
    void MarkResidents();

    void RequestStep();
    void Advance();
    void AdvanceRequests();
    void StartDownloads();
    void Update(AssetBundleAsyncLoader& loader);
    void Update(AssetAsyncLoader& loader);
    template <class Operation>
    void Retire(std::vector<std::shared_ptr<Operation>>& operations);

    Manifest manifest;
    AssetsPathMapping assetsPathMapping;
    BundleCache bundles{manifest};
    std::unordered_map<std::string, std::shared_ptr<Asset>> assetsCaching;

    std::vector<Request> requests;  // first in, first out
    std::vector<std::shared_ptr<AssetBundleAsyncLoader>> bundleLoaders;
    std::vector<std::shared_ptr<AssetAsyncLoader>> assetLoaders;
    std::vector<Completion<>> toResume;  // at the end of the next step
    Timer step{this};
    QNetworkAccessManager* network = nullptr;
};

}  // namespace skirmish

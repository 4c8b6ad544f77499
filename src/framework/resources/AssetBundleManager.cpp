/*
 * Moves work through three queues in a fixed order. A request puts its bundle into the bundle
 * cache, a bundle loader copies that bundle's assets into assetsCaching, and an asset loader picks
 * its asset from there, so one pass of Advance takes a file load from path to asset. RequestStep
 * schedules that pass for callers that wait, while LoadAsset runs it on the spot. Waiters of
 * finished work gather in toResume and are resumed at the end of a step, so none of them runs in
 * the middle of a pass.
 */
#include "framework/resources/AssetBundleManager.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>

#include "framework/Logger.h"
#include "framework/resources/AssetBundleUtility.h"
#include "framework/resources/URLSetting.h"
#include "platform/scene/Stage.h"

namespace skirmish {

using Source = ResourceWebRequester::Source;

void AssetBundleManager::Init() {
    // The weak reference lets the stage keep this function after the manager is gone. It then
    // gives an empty picture, as it does for an unknown path.
    Stage::Instance().SetPictureSource([self = Weak(this)](const std::string& path) {
        const auto asset = self ? self->LoadAsset(path) : nullptr;
        return asset ? asset->Picture() : QImage();
    });
}

Task<> AssetBundleManager::Initialize() {
    const std::string mapName = AssetBundleConfig::AssetsPathMapFileName;
    const Request manifestFile = RequestAssetBundleAsync(Manifest::AssetbundleName);
    // Both files are queued before the first wait, so one step reads both. AssetsMap.bytes turns
    // into assetsmap_bytes.assetbundle.
    const Request mapFile = RequestAssetBundleAsync(AssetBundleUtility::AssetBundlePathToAssetBundleName(mapName));
    co_await manifestFile->Wait();
    co_await mapFile->Wait();

    // The bundle cache holds a reference to this member, so it is refilled in place. Both tables
    // are emptied first, so that a second call does not mix old entries with new ones.
    manifest = {};
    manifest.LoadFromAssetbundle(manifestFile->Assetbundle());
    assetsPathMapping = {};
    const auto mapBundle = mapFile->Assetbundle();
    if (const auto map = mapBundle ? mapBundle->LoadAsset(mapName) : nullptr) assetsPathMapping.Initialize(map->Text());
    MarkResidents();
}

// A bundle becomes resident when another one depends on it. If A and B both need C, then C stays
// loaded once read, while A and B can be unloaded after their assets are cached.
void AssetBundleManager::MarkResidents() {
    QElapsedTimer time;
    time.start();
    std::set<std::string> needed;
    for (const auto& name : manifest.GetAllAssetBundleNames()) {
        std::ranges::move(manifest.GetAllDependencies(name), std::inserter(needed, needed.end()));
    }
    for (const auto& name : manifest.GetAllAssetBundleNames()) {
        if (needed.contains(name)) bundles.SetAssetBundleResident(name, true);
    }
    Logger::Log("AssetBundleResident Initialize use {0}ms", time.elapsed());
}

// The condition is tested again after each step, because a resumed waiter may have started new
// work.
Task<> AssetBundleManager::Cleanup() {
    while (IsProsessRunning()) co_await toResume.emplace_back().GetTask();
    assetsCaching.clear();
    bundles.Clear();
    Bundle::ForgetTemplates();
}

std::shared_ptr<Asset> AssetBundleManager::LoadAsset(const std::string& assetPath) {
    // A failed load is cached as nothing, so asking again gives nothing without another read.
    if (const auto cached = assetsCaching.find(assetPath); cached != assetsCaching.end()) return cached->second;
    const auto loader = LoadAssetAsync(assetPath);
    if (!loader) return nullptr;
    // Waiting for the scheduled step would return too early. Files are read within this call, so
    // the loader is done afterwards. Waiters that this pass finishes are left for that step.
    Advance();
    return loader->asset;
}

std::shared_ptr<BaseAssetAsyncLoader> AssetBundleManager::LoadAssetAsync(const std::string& assetPath) {
    const auto bundleName = assetsPathMapping.GetAssetBundleName(assetPath);
    if (!bundleName) {
        Logger::LogError("No assetbundle at asset path :" + assetPath);
        return nullptr;
    }
    auto loader = std::make_shared<AssetAsyncLoader>();
    loader->assetName = assetPath;
    if (IsAssetLoaded(assetPath)) {
        // The asset is there already, so the loader is finished at once and joins no queue.
        Update(*loader);
    } else {
        LoadAssetBundleAsync(*bundleName);
        assetLoaders.push_back(loader);
    }
    return loader;
}

std::shared_ptr<AssetBundleAsyncLoader> AssetBundleManager::LoadAssetBundleAsync(const std::string& assetbundleName) {
    const auto loader = bundleLoaders.emplace_back(std::make_shared<AssetBundleAsyncLoader>());
    loader->assetbundleName = assetbundleName;
    loader->dependencies = manifest.GetAllDependencies(assetbundleName);
    // For a bundle not yet read, the request takes one count and the loader another, which makes
    // 2. The end of the request leaves 1, so the bundle survives until the loader has copied its
    // assets and brings the count to 0.
    const auto hold = [this](const std::string& name) {
        CreateAssetBundleAsync(name);
        bundles.IncreaseReferenceCount(name);
    };
    std::ranges::for_each(loader->dependencies, hold);
    hold(assetbundleName);
    RequestStep();
    return loader;
}

void AssetBundleManager::CreateAssetBundleAsync(const std::string& assetbundleName) {
    // A read already queued for the cache is shared. Raw reads of the same file do not count, as
    // their result goes to the caller and not into the cache.
    const auto readsIt = [&](const Request& other) {
        return !other->noCache && other->assetbundleName == assetbundleName;
    };
    if (bundles.IsAssetBundleLoaded(assetbundleName) || std::ranges::any_of(requests, readsIt)) return;
    Enqueue(assetbundleName, AssetBundleUtility::GetAssetBundleFileUrl(assetbundleName), Source::File, false);
    bundles.IncreaseReferenceCount(assetbundleName);
}

AssetBundleManager::Request AssetBundleManager::RequestAssetFileAsync(const std::string& filePath,
                                                                      bool streamingAssetsOnly) {
    auto url = streamingAssetsOnly ? AssetBundleUtility::GetStreamingAssetsFilePath(filePath)
                                   : AssetBundleUtility::GetAssetBundleFileUrl(filePath);
    return Enqueue(filePath, std::move(url), Source::File);
}

AssetBundleManager::Request AssetBundleManager::DownloadAssetFileAsync(const std::string& filePath) {
    if (URLSetting::SERVER_RESOURCE_URL.empty()) {
        Logger::LogError("You should set download url first!!!");
        return nullptr;
    }
    // The two are joined as they stand, so the slash between them must come from one of them.
    return Enqueue(filePath, URLSetting::SERVER_RESOURCE_URL + filePath, Source::Web);
}

AssetBundleManager::Request AssetBundleManager::DownloadWebResourceAsync(const std::string& url) {
    return Enqueue(url, url, Source::Web);
}

AssetBundleManager::Request AssetBundleManager::Enqueue(std::string name, std::string url, Source source,
                                                        bool noCache) {
    RequestStep();
    // The caller's pointer keeps the result readable after the request has left the queue.
    return requests.emplace_back(
        std::make_shared<ResourceWebRequester>(std::move(name), std::move(url), source, noCache));
}

void AssetBundleManager::RequestStep() {
    // Calls made before the step runs share that one step.
    if (step.IsRunning()) return;
    step.Once(0, [this] {
        Advance();
        StartDownloads();
        // The list is taken out first, because a resumed waiter may add to toResume while the loop
        // runs.
        for (const auto& waiter : std::exchange(toResume, {})) waiter.Resolve();
    });
}

void AssetBundleManager::Advance() {
    // Bundles are files, so each pass finishes all that the next one waits for.
    AdvanceRequests();
    Retire(requests);
    for (const auto& loader : bundleLoaders) Update(*loader);
    Retire(bundleLoaders);
    for (const auto& loader : assetLoaders) Update(*loader);
    Retire(assetLoaders);
}

void AssetBundleManager::AdvanceRequests() {
    for (const auto& request : requests) {
        request->source == Source::File ? request->ReadFile() : request->Update();
        if (request->noCache) continue;
        const std::string& name = request->assetbundleName;
        // Requests that reach this line come from CreateAssetBundleAsync and are files, so they
        // have been read by now. A failed read is stored as nothing, which keeps the loader from
        // waiting.
        bundles.AddAssetBundleCache(name, request->Assetbundle());
        Logger::Assert(bundles.DecreaseReferenceCount(name) > 0, "AssetBundle creater done but no one need it!!!");
        bundles.UnloadAssetBundle(name);
    }
}

void AssetBundleManager::StartDownloads() {
    // Only downloads outlast Advance, and they start in order, so the front of the list is what is under way.
    for (std::size_t i = 0; i < std::min(requests.size(), MAX_ASSETBUNDLE_CREATE_NUM); ++i) {
        if (requests[i]->www) continue;
        if (!network) network = new QNetworkAccessManager(this);
        // The end of a download asks for the next step, so nothing has to poll.
        requests[i]->StartDownload(*network, Bind(this, &AssetBundleManager::RequestStep));
    }
}

void AssetBundleManager::Update(AssetBundleAsyncLoader& loader) {
    // Templates import those of other bundles only when they are first compiled, so these stay published.
    for (const auto& name : loader.dependencies) {
        if (const auto dependency = bundles.GetAssetBundleCache(name)) dependency->Publish();
    }
    loader.assetbundle = bundles.GetAssetBundleCache(loader.assetbundleName);
    for (const auto& path : assetsPathMapping.GetAllAssetNames(loader.assetbundleName)) {
        // An asset already cached is not replaced, so its holders keep sharing one object. Without
        // a bundle, each path is stored as nothing and counts as loaded.
        if (!IsAssetLoaded(path))
            assetsCaching[path] = loader.assetbundle ? loader.assetbundle->LoadAsset(path) : nullptr;
    }
    loader.isOver = true;
    // The count must drop first, since a bundle in use is not unloaded. Unloading also gives back
    // the counts on the dependencies.
    bundles.DecreaseReferenceCount(loader.assetbundleName);
    bundles.UnloadAssetBundle(loader.assetbundleName);
}

void AssetBundleManager::Update(AssetAsyncLoader& loader) {
    loader.asset = assetsCaching[loader.assetName];
    loader.isOver = true;
}

template <class Operation>
void AssetBundleManager::Retire(std::vector<std::shared_ptr<Operation>>& operations) {
    // Waiters are moved out before the erase, which may destroy the operation that holds them.
    for (const auto& operation : operations) {
        if (operation->IsDone()) std::ranges::move(std::exchange(operation->waiters, {}), std::back_inserter(toResume));
    }
    std::erase_if(operations, [](const auto& operation) { return operation->IsDone(); });
}

}  // namespace skirmish

/*
 * Keeps the read bundles, their use counts and the resident names in separate tables. Lowering a
 * count does not unload anything, so a caller that gives up a bundle follows it with
 * UnloadAssetBundle.
 */
#include "framework/resources/BundleCache.h"

#include "framework/Logger.h"

namespace skirmish {

std::shared_ptr<Bundle> BundleCache::GetAssetBundleCache(const std::string& name) const {
    // Nothing can mean not read or failed to read; IsAssetBundleLoaded tells them apart.
    return IsAssetBundleLoaded(name) ? assetbundlesCaching.at(name) : nullptr;
}

void BundleCache::AddAssetBundleCache(const std::string& name, std::shared_ptr<Bundle> bundle) {
    assetbundlesCaching[name] = std::move(bundle);
}

int BundleCache::GetReferenceCount(const std::string& name) const {
    return assetbundleRefCount.contains(name) ? assetbundleRefCount.at(name) : 0;
}

int BundleCache::DecreaseReferenceCount(const std::string& name) {
    const int count = --assetbundleRefCount[name];
    // Counts of zero or less are not kept. A name without a count gives -1 and starts from zero
    // again next time.
    if (count <= 0) assetbundleRefCount.erase(name);
    return count;
}

void BundleCache::SetAssetBundleResident(const std::string& name, bool resident) {
    Logger::Log("SetAssetBundleResident : {0}, {1}", name, resident ? "True" : "False");
    if (resident) {
        assetbundleResident.insert(name);
    } else {
        assetbundleResident.erase(name);
    }
}

bool BundleCache::UnloadAssetBundle(const std::string& name, bool unloadResident, bool unloadDependencies) {
    if (GetReferenceCount(name) > 0 || (IsAssetBundleResident(name) && !unloadResident)) return false;
    assetbundlesCaching.erase(name);
    if (!unloadDependencies) return true;
    // The loader took one count on each name in this same list. Passing false keeps the
    // dependencies from lowering the counts of their own lists as well.
    for (const auto& dependency : manifest.GetAllDependencies(name)) {
        DecreaseReferenceCount(dependency);
        UnloadAssetBundle(dependency, unloadResident, false);
    }
    return true;
}

bool BundleCache::UnloadUnusedAssetBundle(const std::string& name, bool unloadDependencies) {
    if (GetReferenceCount(name) > 0) return false;
    Logger::Assert(IsAssetBundleResident(name), "Only resident abs can exist with ref count 0 !!!");
    // The count is zero here, so passing true lets even a resident bundle go.
    return UnloadAssetBundle(name, true, unloadDependencies);
}

void BundleCache::Clear() {
    assetbundlesCaching.clear();
    assetbundleRefCount.clear();
    // Residents are forgotten too, so they have to be marked again after this.
    assetbundleResident.clear();
}

}  // namespace skirmish

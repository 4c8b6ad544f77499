#pragma once

#include <map>
#include <set>

#include "framework/resources/Manifest.h"

namespace skirmish {

/// The bundles that have been read, and who still needs them. A bundle whose read failed is kept as nothing.
///
/// A request holds a count on its bundle while it is under way. A loader holds one on its bundle until it is done,
/// and one on each dependency until that bundle is unloaded. Unloading leaves the bundle's assets usable.
class BundleCache {
public:
    explicit BundleCache(const Manifest& manifest) : manifest(manifest) {}

    bool IsAssetBundleLoaded(const std::string& name) const { return assetbundlesCaching.contains(name); }
    std::shared_ptr<Bundle> GetAssetBundleCache(const std::string& name) const;
    void AddAssetBundleCache(const std::string& name, std::shared_ptr<Bundle> bundle);

    // Each gives the count after the change.
    int GetReferenceCount(const std::string& name) const;
    int IncreaseReferenceCount(const std::string& name) { return ++assetbundleRefCount[name]; }
    int DecreaseReferenceCount(const std::string& name);

    /// A resident bundle stays loaded when its count falls to zero.
    void SetAssetBundleResident(const std::string& name, bool resident);
    bool IsAssetBundleResident(const std::string& name) const { return assetbundleResident.contains(name); }

    /// False, with no change, for a bundle that is in use.
    bool UnloadAssetBundle(const std::string& name, bool unloadResident = false, bool unloadDependencies = true);
    bool UnloadUnusedAssetBundle(const std::string& name, bool unloadDependencies = true);

    void Clear();

private:
    const Manifest& manifest;
    std::map<std::string, std::shared_ptr<Bundle>> assetbundlesCaching;
    std::map<std::string, int> assetbundleRefCount;
    std::set<std::string> assetbundleResident;
};

}  // namespace skirmish

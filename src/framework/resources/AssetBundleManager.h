#pragma once

#include <map>

#include "framework/MonoSingleton.h"
#include "platform/core/Json.h"
#include "platform/storage/Bundle.h"

namespace skirmish {

/// Turns package paths into assets, by way of the manifest, the path map and the bundle files.
class AssetBundleManager : public MonoSingleton<AssetBundleManager> {
public:
    void Init() override;

    /// Reads the manifest and the path map. Every load needs it.
    Task<> Initialize();

    /// Loads the asset before it returns; nothing when there is none.
    std::shared_ptr<Asset> LoadAsset(const std::string& assetPath);

private:
    std::shared_ptr<Bundle> OpenBundle(const std::string& name);

    Json manifest;
    std::map<std::string, std::string> assetbundleLookup;
    std::map<std::string, std::shared_ptr<Bundle>> assetbundlesCaching;
    std::map<std::string, std::shared_ptr<Asset>> assetsCaching;
};

}  // namespace skirmish

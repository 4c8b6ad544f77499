#pragma once

#include <string>

namespace skirmish {

namespace AssetBundleConfig {
inline constexpr auto AssetBundlesFolderName = "AssetBundles";
inline constexpr auto AssetBundleSuffix = ".assetbundle";
inline constexpr auto AssetsPathMapFileName = "AssetsMap.bytes";
inline constexpr auto AssetBundleServerUrlFileName = "AssetBundleServerUrl.txt";
}  // namespace AssetBundleConfig

/// Where bundle files lie and what they are called. An empty `assetPath` gives the bundle folder itself.
struct AssetBundleUtility {
    static std::string GetPersistentDataPath(const std::string& assetPath = {});
    static std::string GetPersistentFilePath(const std::string& assetPath = {});
    static std::string GetStreamingAssetsFilePath(const std::string& assetPath = {});
    static bool CheckPersistentFileExsits(const std::string& filePath);
    /// The writable copy when there is one, and otherwise the packaged file.
    static std::string GetAssetBundleFileUrl(const std::string& filePath);

    static std::string AssetBundlePathToAssetBundleName(const std::string& assetPath);
    static std::string PackagePathToAssetsPath(const std::string& assetPath);
    static std::string AssetsPathToPackagePath(const std::string& assetPath);
    static bool IsPackagePath(const std::string& assetPath);
};

}  // namespace skirmish

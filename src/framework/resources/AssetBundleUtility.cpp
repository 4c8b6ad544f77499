/*
 * Builds paths in two folders of the same layout, the engine's data folder and its package folder,
 * and converts between asset paths, package paths and bundle names. The choice between the folders
 * is made for each file by looking at the disk on each call, so a new writable copy counts from
 * the next request on.
 */
#include "framework/resources/AssetBundleUtility.h"

#include <QFileInfo>

#include "framework/Logger.h"
#include "platform/Engine.h"
#include "platform/core/Text.h"

namespace skirmish {
namespace {

constexpr std::string_view kPackageFolder = "Assets/AssetsPackage/";

std::string InBundleFolder(const std::string& root, const std::string& assetPath) {
    // An empty path adds no slash, so the result names the folder itself.
    return fmt::format("{}/{}{}{}", root, AssetBundleConfig::AssetBundlesFolderName, assetPath.empty() ? "" : "/",
                       assetPath);
}

}  // namespace

std::string AssetBundleUtility::GetPersistentDataPath(const std::string& assetPath) {
    return InBundleFolder(Engine::Instance().DataDir(), assetPath);
}

std::string AssetBundleUtility::GetPersistentFilePath(const std::string& assetPath) {
    return "file://" + GetPersistentDataPath(assetPath);
}

std::string AssetBundleUtility::GetStreamingAssetsFilePath(const std::string& assetPath) {
    return InBundleFolder(Engine::Instance().PackageDir(), assetPath);
}

bool AssetBundleUtility::CheckPersistentFileExsits(const std::string& filePath) {
    return QFileInfo(ToQt(GetPersistentDataPath(filePath))).isFile();
}

std::string AssetBundleUtility::GetAssetBundleFileUrl(const std::string& filePath) {
    return CheckPersistentFileExsits(filePath) ? GetPersistentFilePath(filePath) : GetStreamingAssetsFilePath(filePath);
}

std::string AssetBundleUtility::AssetBundlePathToAssetBundleName(const std::string& assetPath) {
    if (assetPath.empty()) return {};
    QString name = ToQt(assetPath.starts_with("Assets/") ? AssetsPathToPackagePath(assetPath) : assetPath);
    // Assets/AssetsPackage/UI/My Tip.prefab becomes ui/mytip_prefab.assetbundle. The suffix is
    // added last, so its dot stays.
    return name.remove(' ').replace('.', '_').toLower().toStdString() + AssetBundleConfig::AssetBundleSuffix;
}

std::string AssetBundleUtility::PackagePathToAssetsPath(const std::string& assetPath) {
    return std::string(kPackageFolder) + assetPath;
}

std::string AssetBundleUtility::AssetsPathToPackagePath(const std::string& assetPath) {
    if (IsPackagePath(assetPath)) return assetPath.substr(kPackageFolder.size());
    Logger::LogError("Asset path is not a package path!");
    return assetPath;
}

bool AssetBundleUtility::IsPackagePath(const std::string& assetPath) { return assetPath.starts_with(kPackageFolder); }

}  // namespace skirmish

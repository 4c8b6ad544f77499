#include "framework/resources/AssetBundleManager.h"

#include <QFile>

#include "framework/Logger.h"
#include "platform/core/Text.h"
#include "platform/scene/Stage.h"

namespace skirmish {

void AssetBundleManager::Init() {
    Stage::Instance().SetPictureSource([this](const std::string& path) {
        const auto asset = LoadAsset(path);
        return asset ? asset->Picture() : QImage();
    });
}

Task<> AssetBundleManager::Initialize() {
    manifest = Json::parse(OpenBundle("AssetBundles")->LoadAsset("AssetBundleManifest")->Text());
    const auto map = OpenBundle("assetsmap_bytes.assetbundle")->LoadAsset("AssetsMap.bytes")->Text();
    for (const auto& line : Split(map, '\n')) {
        if (const auto fields = Split(line, ','); fields.size() >= 2) assetbundleLookup[fields[1]] = fields[0];
    }
    co_return;
}

std::shared_ptr<Asset> AssetBundleManager::LoadAsset(const std::string& assetPath) {
    const auto bundleName = assetbundleLookup.find(assetPath);
    if (bundleName == assetbundleLookup.end()) {
        Logger::LogError("No assetbundle at asset path :" + assetPath);
        return nullptr;
    }
    auto& asset = assetsCaching[assetPath];
    if (asset) return asset;
    for (const auto& dependency : manifest.at(bundleName->second).at("dependencies")) OpenBundle(dependency)->Publish();
    asset = OpenBundle(bundleName->second)->LoadAsset(assetPath);
    return asset;
}

std::shared_ptr<Bundle> AssetBundleManager::OpenBundle(const std::string& name) {
    auto& bundle = assetbundlesCaching[name];
    QFile file(ToQt(Engine::Instance().PackageDir() + "/AssetBundles/" + name));
    if (!bundle && file.open(QIODevice::ReadOnly)) bundle = Bundle::Open(file.readAll());
    if (!bundle) throw std::runtime_error("cannot read the bundle " + name);
    return bundle;
}

}  // namespace skirmish

/*
 * Stages a resource update on the venue's web service and opens the launch screen that looks for
 * it. The constructor points the update host at the venue, alters some packaged bundles and serves
 * them with a manifest that carries their new hashes. It has to run before Start, whose task is
 * the update check itself. The served bundles are kept, so a test can compare them with what was
 * downloaded.
 */
#pragma once

#include <ranges>

#include "framework/launch/GameLaunch.h"
#include "framework/resources/AssetBundleUtility.h"
#include "framework/resources/GameUtility.h"
#include "framework/resources/URLSetting.h"
#include "framework/resources/updater/AssetbundleUpdater.h"
#include "platform/scene/Stage.h"
#include "support/Harness.h"

namespace skirmish {

/// Has the venue offer resources 1.0.1: the packaged ones with seven bundles changed, one so that the loading scene's
/// template shows it.
struct OfferedUpdate {
    static constexpr auto kScenes = "scenes.assetbundle";
    // As long as the "-80" it replaces, so the scenes bundle keeps its length while its hash
    // changes.
    static constexpr auto kChange = "-99";

    explicit OfferedUpdate(Harness& app) : web(app.venue.web) {
        Consts::updateHost = web.Address();
        URLSetting::NOTICE_URL.clear();
        const Manifest& packaged = AssetBundleManager::Instance().CurManifest();
        const auto& names = packaged.GetAllAssetBundleNames();
        std::ranges::copy(names | std::views::take(6), std::back_inserter(changed));
        changed.emplace_back(kScenes);

        QByteArray manifest = Packaged(Manifest::AssetbundleName);
        for (const auto& name : changed) {
            // For the other bundles one extra newline is enough to give a new hash.
            const QByteArray bytes = name == kScenes ? Packaged(name).replace("-80", kChange) : Packaged(name) + '\n';
            // The manifest is patched in place: the old hash is swapped for that of the altered
            // bytes, so manifest and download agree.
            manifest.replace(packaged.GetAssetBundleHash(name).c_str(), Bundle::Hash(bytes).c_str());
            Serve(name, bundles[name] = bytes);
        }
        Serve(Manifest::AssetbundleName, manifest);
        Serve("assetbundls_size.bytes", Packaged("assetbundls_size.bytes"));
        Serve("app_version.bytes", Packaged("app_version.bytes"));
        Serve("res_version.bytes", "1.0.1\r\n");
    }

    /// Opens the launch screen and starts the check.
    static Task<> Start() {
        auto& launch = SceneObject::Create("GameLaunch", Stage::Instance().Canvas()).AddComponent<GameLaunch>();
        launch.LoadLaunchScreen();
        GameLaunch::LoadNoticeTip();
        return launch.updater->StartCheckUpdate();
    }

    static std::string Path(const std::string& name) { return "AssetBundles/" + name; }
    void Serve(const std::string& name, const QByteArray& bytes) const { web.Serve(Path(name), bytes); }

    static QByteArray Packaged(const std::string& name) {
        // Throws if the packaged file cannot be read, so a missing resource stops the test at
        // once.
        return GameUtility::SafeReadAllBytes(AssetBundleUtility::GetStreamingAssetsFilePath(name)).value();
    }

    venue::WebService& web;
    Manifest::Names changed;
    std::map<std::string, QByteArray> bundles;
};

}  // namespace skirmish

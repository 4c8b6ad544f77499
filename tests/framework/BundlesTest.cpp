/*
 * Loads assets from packaged bundles, damaged or edited copies and a web server, and checks what
 * AssetBundleManager caches, unloads, logs and refuses. Tests prepare a changed bundle with Edited
 * and put it in the writable folder with Store, where it takes precedence over the packaged one.
 * The manager is a singleton that SetUp initializes before the test body runs; after a cleanup it
 * must be initialized again before the next load.
 */
#include <fmt/format.h>

#include <QTcpServer>
#include <QTcpSocket>

#include "framework/Utils.h"
#include "framework/resources/AssetBundleManager.h"
#include "framework/resources/AssetBundleUtility.h"
#include "framework/resources/GameUtility.h"
#include "framework/resources/URLSetting.h"
#include "platform/scene/Stage.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;

constexpr auto kCommon = "ui/prefabs/common.assetbundle";
constexpr auto kControls = "ui/controls.assetbundle";
constexpr auto kCell = "UI/Prefabs/Common/ReuseSheetCell.prefab";

class BundlesTest : public EngineTest {
protected:
    void SetUp() override { Await(manager.Initialize()); }

    /// The packaged bundle with one text replaced by another of the same length.
    static QByteArray Edited(const std::string& bundle, const QByteArray& from, const QByteArray& to) {
        QByteArray bytes = *GameUtility::SafeReadAllBytes(AssetBundleUtility::GetStreamingAssetsFilePath(bundle));
        // Without a match, replace would return the bytes unchanged and the test would go on with
        // an unedited bundle.
        EXPECT_TRUE(bytes.contains(from));
        return bytes.replace(from, to);
    }
    static void Store(const std::string& bundle, const QByteArray& bytes) {
        GameUtility::SafeWriteAllBytes(AssetBundleUtility::GetPersistentDataPath(bundle), bytes);
    }

    AssetBundleManager& manager = AssetBundleManager::Instance();
    BundleCache& bundles = manager.Bundles();
};

TEST_F(BundlesTest, NamesAndThePathMap) {
    // The package prefix is dropped, letters become lower case, spaces vanish and dots turn into
    // underscores before the suffix is added. An empty path stays empty, and just one of the four
    // paths is reported.
    const std::map<std::string, std::string> names = {
        {"Assets/AssetsPackage/UI/My Icons/a.b.png", "ui/myicons/a_b_png.assetbundle"},
        {"Config/Settings.asset", "config/settings_asset.assetbundle"},
        {"Assets/Other/x.png", "assets/other/x_png.assetbundle"},
        {"", ""}};
    for (const auto& [path, name] : names) EXPECT_EQ(AssetBundleUtility::AssetBundlePathToAssetBundleName(path), name);
    EXPECT_EQ(log.Count("Asset path is not a package path!"), 1);

    AssetsPathMapping map;
    // Both line endings are accepted and the blank line is skipped without a log. A line without a
    // comma is logged and left out, and a third field is ignored. Lookup respects case, so x.png
    // does not find X.png.
    map.Initialize("a,X.png\r\n\r\nlonely\na,Y.png,more\n");
    EXPECT_THAT(map.GetAllAssetNames("a"), ElementsAre("X.png", "Y.png"));
    EXPECT_FALSE(map.GetAssetBundleName("x.png"));
    EXPECT_TRUE(log.Has("splitArr length < 2 : lonely"));
}

TEST_F(BundlesTest, ABundleIsUnloadedOnceItsAssetsAreCachedButItsDependenciesStay) {
    const auto first = manager.LoadAssetAsync(kCell);
    const auto second = manager.LoadAssetAsync("UI/Prefabs/Common/UIRoot.prefab");
    EXPECT_FALSE(first->IsDone());
    // Two loads from this bundle are still pending, so unloading it must be refused.
    EXPECT_FALSE(bundles.UnloadAssetBundle(kCommon));
    Await(first->Wait());

    // Only the first request was awaited, yet the second is finished too, since both come from the
    // same bundle.
    EXPECT_TRUE(second->asset);
    EXPECT_EQ(bundles.GetReferenceCount(kCommon), 0);
    EXPECT_FALSE(bundles.IsAssetBundleLoaded(kCommon));
    EXPECT_TRUE(bundles.IsAssetBundleLoaded(kControls));
    EXPECT_TRUE(first->asset->Instantiate(Stage::Instance().Canvas(), true));
    // This asset was not requested before. It is done at once because loading the bundle cached
    // its other assets as well, even though the bundle itself is already unloaded.
    EXPECT_TRUE(manager.LoadAssetAsync("UI/Prefabs/Common/CommonCanvas.prefab")->IsDone());
    Settle();
    EXPECT_EQ(Clock::Instance().PendingJobs(), 0U);
}

TEST_F(BundlesTest, ADamagedBundleGivesNothingAndIsReadOnce) {
    // Replacing the text by itself changes nothing but checks that the marker is there; the damage
    // comes from keeping only the first 1000 bytes.
    Store("audio.assetbundle", Edited("audio.assetbundle", "qres", "qres").left(1000));
    EXPECT_FALSE(manager.LoadAsset("Audio/kill.wav"));
    EXPECT_FALSE(manager.LoadAsset("Audio/reload.wav"));
    // Two different assets were asked for, but the second request must not open the damaged bundle
    // again, so there is one log entry.
    EXPECT_EQ(log.Count("not a bundle"), 1);
}

TEST_F(BundlesTest, WritableCopiesWinAndLoadAnewAfterACleanup) {
    const SceneObject before = Utils::LoadAsset(kCell, Stage::Instance().Canvas());
    // Holding the old asset across the cleanup checks that the new load does not pick it up again.
    const auto stillHeld = manager.LoadAsset(kCell);
    Store(kCommon, Edited(kCommon, "width: 240; height: 120", "width: 777; height: 120"));
    // The trailing spaces keep the replacement at 20 characters, the length of the original text.
    Store(kControls, Edited(kControls, "size: Theme.textBody", "size: 55            "));
    // This load is not awaited, so the cleanup starts with work under way and must still leave the
    // asset unloaded.
    manager.LoadAssetAsync("Audio/kill.wav");
    Await(manager.Cleanup());
    EXPECT_FALSE(manager.IsAssetLoaded("Audio/kill.wav"));
    Await(manager.Initialize());

    const SceneObject after = Utils::LoadAsset(kCell, Stage::Instance().Canvas());
    EXPECT_EQ(after.Get("width"), 777);
    EXPECT_EQ(after.Get("size"), 55);
    // An object made before the cleanup must still accept changes and keep its old width of 240
    // while new ones get 777.
    before.Set("primary", true);
    EXPECT_EQ(before.Get("width"), 240);
    Screenshot();
}

TEST_F(BundlesTest, ManifestsCompareByHashAndRefuseNamesThatLeaveTheFolder) {
    const auto hash = QByteArray::fromStdString(manager.CurManifest().GetAssetBundleHash(kCommon));
    Manifest changed;
    // The hash is overwritten with zeros of the same length, so kCommon is the one bundle that
    // differs between the manifests.
    changed.LoadFromAssetbundle(Bundle::Open(Edited("AssetBundles", hash, QByteArray(hash.size(), '0'))));
    EXPECT_THAT(manager.CurManifest().CompareTo(changed), ElementsAre(kCommon));

    Manifest hostile;
    // Both names have the same length, so only the path changes. A single name that climbs out of
    // the folder empties the whole manifest, not just its own entry.
    hostile.LoadFromAssetbundle(Bundle::Open(Edited("AssetBundles", "audio.assetbundle", "../io.assetbundle")));
    EXPECT_EQ(hostile.Length(), 0U);
}

TEST_F(BundlesTest, DownloadsComeOnlyFromTheWeb) {
    EXPECT_FALSE(manager.DownloadAssetFileAsync("a.bytes"));
    EXPECT_TRUE(log.Has("You should set download url first!!!"));

    venue.web.Serve("a.bytes", "1.2.3");
    URLSetting::SERVER_RESOURCE_URL = venue.web.Address();
    const auto found = manager.DownloadAssetFileAsync("a.bytes");
    const auto local = AssetBundleUtility::GetStreamingAssetsFilePath("app_version.bytes");
    // One file the server does not have, one plain local path and one file URL: each must end with
    // an error and no bytes.
    const std::array refused = {manager.DownloadAssetFileAsync("absent.bytes"), manager.DownloadWebResourceAsync(local),
                                manager.DownloadWebResourceAsync("file://" + local)};
    // The address is static, so it is cleared to leave later tests without a server.
    URLSetting::SERVER_RESOURCE_URL.clear();
    WaitUntil([&] { return !manager.IsProsessRunning(); });

    EXPECT_EQ(found->Text(), "1.2.3");
    for (const auto& request : refused)
        EXPECT_TRUE(!request->error.empty() && request->bytes.isEmpty()) << request->url;
}

TEST_F(BundlesTest, FiveDownloadsRunAtOnceAndNoLoadWaitsBehindThem) {
    QTcpServer server;
    ASSERT_TRUE(server.listen(QHostAddress::LocalHost));
    // The server accepts connections but sends no answer yet, so these five requests keep all
    // download slots busy.
    for (int i = 0; i < 5; ++i)
        manager.DownloadWebResourceAsync(fmt::format("http://127.0.0.1:{}/", server.serverPort()));
    // This address fails the moment it is tried, so as long as the request is not done, it is
    // still queued.
    const auto sixth = manager.DownloadWebResourceAsync("refused as soon as it starts");
    WaitUntil([&] { return server.hasPendingConnections(); });
    EXPECT_FALSE(sixth->IsDone());
    EXPECT_TRUE(manager.LoadAsset(kCell));

    QTcpSocket* connection = server.nextPendingConnection();
    WaitUntil([&] { return connection->bytesAvailable() > 0; });
    // One finished answer frees a slot; the sixth request then starts, fails and completes.
    connection->write("HTTP/1.1 200 OK\r\nContent-Length: 0\r\n\r\n");
    Await(sixth->Wait());
}

}  // namespace
}  // namespace skirmish

/*
 * Runs the start-up update against a local web server that can hold, replace or refuse single
 * files. OfferedUpdate prepares version 1.0.1 over the stored 1.0.0 and starts the check, and the
 * tests answer its dialogs as a player would. They then look at the stored files, the requests
 * received and the calls made to the host. The rule they share is that the stored version changes
 * only when the whole update has been saved.
 */
#include "framework/Utils.h"
#include "framework/channel/ChannelManager.h"
#include "framework/resources/updater/DataUtils.h"
#include "framework/resources/updater/SimpleHttp.h"
#include "support/AppTest.h"
#include "support/FakeHostActivity.h"
#include "support/OfferedUpdate.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class UpdaterTest : public AppTest {
protected:
    // The wait accepts whatever tip comes, and the check then names the text that was expected, so
    // a wrong dialog is reported instead of waited out.
    void Answer(std::string_view tip, std::string_view caption = "确定") {
        WaitUntil([this] { return !TipText().empty(); });
        EXPECT_THAT(TipText(), HasSubstr(tip));
        AnswerTip(caption);
    }

    int Fetches(const std::string& name) {
        return static_cast<int>(venue.web.Received(OfferedUpdate::Path(name)).size());
    }

    // A missing file reads as an empty text, which is how the tests tell that nothing was stored.
    static std::string Stored(const std::string& name) {
        return GameUtility::SafeReadAllText(AssetBundleUtility::GetPersistentDataPath(name)).value_or("");
    }

    // The asset is loaded the way the app does it, so this shows that the new bundle is in use and
    // not merely saved.
    static bool HasNewAsset() {
        return Utils::LoadRawAsset("Scenes/Loading.prefab")->Bytes().contains(OfferedUpdate::kChange);
    }
};

TEST_F(UpdaterTest, FetchesFiveAtATimeAndARetrySkipsWhatIsSaved) {
    const OfferedUpdate update(*this);
    // With every reply held, the requests pile up and their number shows how many run at once.
    for (const auto& name : update.changed) venue.web.Hold(OfferedUpdate::Path(name));
    const std::string failing = update.changed[5];
    venue.web.Override(OfferedUpdate::Path(failing), nullptr);
    const auto check = OfferedUpdate::Start();
    Answer("本次更新需要消耗");
    WaitUntil([this] { return venue.web.HeldCount() >= 5; });
    venue.web.Release(OfferedUpdate::Path(failing));
    WaitUntil([this] { return log.Has("Error when downloading file"); });
    // These two entries are beyond the first five requests, and the failure must not start them
    // either.
    EXPECT_EQ(Fetches(update.changed[0]) + Fetches(update.changed[1]), 0);

    for (const auto& name : update.changed) venue.web.Release(OfferedUpdate::Path(name));
    venue.web.Restore(OfferedUpdate::Path(failing));
    // Some bundles may be saved by now, but the version stays old until none is missing.
    EXPECT_EQ(Stored("res_version.bytes"), "1.0.0");
    Answer("游戏更新失败", "重试");
    Await(check);

    // Only the failed bundle is asked for twice. Those saved before the retry are not fetched
    // again.
    for (const auto& name : update.changed) EXPECT_EQ(Fetches(name), name == failing ? 2 : 1) << name;
    EXPECT_EQ(Stored("res_version.bytes"), "1.0.1");
    EXPECT_TRUE(HasNewAsset());
    Advance(0.5);
    EXPECT_FALSE(TryFind("UILaunch"));
}

TEST_F(UpdaterTest, ABundleWithAWrongHashChangesNothingAndTheAppStartsAfterAnAbandonedUpdate) {
    const OfferedUpdate update(*this);
    // The added bytes make the bundle differ from the hash in its manifest.
    update.Serve(OfferedUpdate::kScenes, update.bundles.at(OfferedUpdate::kScenes) + "more");
    OfferedUpdate::Start();
    Answer("本次更新需要消耗");
    // This tip is left unanswered, and the restart stands for a player who closes the app at that
    // point.
    WaitUntil([this] { return !TipText().empty(); });
    Restart();
    Launch();
    EXPECT_EQ(Stored(OfferedUpdate::kScenes), "");
    EXPECT_EQ(Stored("res_version.bytes"), "1.0.0");
    EXPECT_FALSE(HasNewAsset());
}

TEST_F(UpdaterTest, NoVersionIsStoredWithoutAManifestOrFromAnUntrustedServer) {
    const OfferedUpdate update(*this);
    // The server answers, but with a page that is not a manifest. The retry meets the same page,
    // and the version must stay 1.0.0 in the file and in ChannelManager.
    update.Serve(Manifest::AssetbundleName, "<html>");
    const auto check = OfferedUpdate::Start();
    Answer("检测更新失败", "重试");
    Await(check);
    EXPECT_EQ(Stored("res_version.bytes"), "1.0.0");
    EXPECT_EQ(ChannelManager::Instance().resVersion, "1.0.0");

    // The second address only begins like the local one, so comparing the start of the text would
    // not be enough. The others are a plain http address, a local file and a text without a
    // scheme.
    for (const char* url : {"http://example.org/a", "http://127.0.0.1.example.org/", "file:///etc/passwd", "a"}) {
        EXPECT_FALSE(UpdateSource::IsTrusted(url)) << url;
    }
    URLSetting::SERVER_RESOURCE_URL = "http://example.org/";
    EXPECT_THAT(UpdateSource::Download("a")->error, HasSubstr("https"));
}

TEST_F(UpdaterTest, ANewerAppGoesThroughTheHost) {
    const OfferedUpdate update(*this);
    update.Serve("app_version.bytes", "2.0.0");
    OfferedUpdate::Start();
    Answer("需要下载新的游戏版本");
    // The Wifi question depends on the reported connection, so it is answered only if it appears.
    if (!TipText().empty()) Answer("非Wifi");
    // The host reports "1" for a failed download and "0" for a finished one. The failure is
    // retried, which is why the same download call is expected twice.
    host->Send("AndroidSDKListener", "DownloadGameCallback", "1");
    Answer("游戏下载失败", "重试");
    host->Send("AndroidSDKListener", "DownloadGameCallback", "0");
    Answer("确认安装", "安装");
    const auto download = "DownloadGame(" + venue.web.Address() + "skirmish.apk, /skirmish_Test_2.0.0.apk)";
    EXPECT_THAT(host->calls, ElementsAre(download, download, "InstallApk()"));
}

TEST_F(UpdaterTest, AnOutsideChannelAsksTheStartUpServiceUntilItAnswers) {
    struct OutsideChannel : TestChannel {
        bool IsInternalChannel() const override { return false; }
    };
    // The channel must be in place before the check starts, because it decides whether the
    // start-up service is asked.
    ChannelManager::Instance().Init("store", std::make_unique<OutsideChannel>());
    const OfferedUpdate update(*this);
    const auto check = OfferedUpdate::Start();
    WaitUntil(
        [this] { return log.Has("args package=store&app_version=1.0.0&res_version=1.0.0&notice_version=1.0.0"); });
    Advance(1);
    // The service has no answer yet, and a second later the request has still not been repeated.
    EXPECT_EQ(venue.web.Received("startup").size(), 1);

    // Neither the malformed app_version nor the null may stop the check: the resources of 1.0.1
    // are still fetched from the address in "res".
    const Json reply = {{"app_version", "2.0.0./../../x"},
                        {"res_version", "1.0.1"},
                        {"verifying", nullptr},
                        {"res", venue.web.Address() + "AssetBundles/"},
                        {"notice_url", venue.web.Address() + "notice"}};
    venue.web.Serve("startup", JsonText(reply).c_str());
    venue.web.Serve("notice", "新地图上线");
    // Leaves time for the next request, which finds the reply that is now being served.
    Advance(2);
    Await(check);
    EXPECT_TRUE(HasNewAsset());
    EXPECT_EQ(Stored("update_notice.bytes"), "新地图上线");
}

TEST_F(UpdaterTest, AOneShotRequestAnswersOnceEvenWhenItsReplyComesAfterTheTimeOut) {
    std::vector<bool> replies;
    venue.web.Hold("home.html");
    // The callback gets a null pointer when there is no reply, and the vector stores that as
    // false.
    SimpleHttp::HttpGet(venue.web.Address() + "home.html", {},
                        [&](const HttpReply* reply) { replies.push_back(reply); });
    WaitUntil([this] { return venue.web.HeldCount() == 1; });
    Advance(10);
    // The time-out has already been reported, so this late reply must not call back again.
    venue.web.Release("home.html");
    Advance(1);
    EXPECT_THAT(replies, ElementsAre(false));
    EXPECT_FALSE(TryFind("SimpleHttp"));
}

TEST(UpdaterTexts, SizesAndPairs) {
    // Values are in K and turn to M from 1024. Halves round up: 1280 / 1024 = 1.25 gives 1.3 and
    // 2.25 gives 2.3. The last pair lies on either side of 9.95.
    const std::pair<int, std::string> sizes[] = {
        {1023, "1023K"}, {1024, "1.0M"},  {1280, "1.3M"},   {1536, "1.5M"},
        {2304, "2.3M"},  {10188, "9.9M"}, {10189, "10.0M"},
    };
    for (const auto& [kb, text] : sizes) EXPECT_EQ(AssetbundleUpdater::KBSizeToString(kb), text) << kb;
    // The first value of a repeated key is kept, and a part without "=" is left out.
    EXPECT_THAT(*DataUtils::HttpGetInfo("a=1&b=2&a=3&c"),
                ElementsAre(testing::Pair("a", "1"), testing::Pair("b", "2")));
}

}  // namespace
}  // namespace skirmish

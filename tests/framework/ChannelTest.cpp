/*
 * Drives ChannelManager from both ends: the tests call it as the game would, and Answer plays the
 * platform's part by sending callback messages through the fake host. What the manager asked of
 * the platform is recorded in host->calls, and the callbacks it ran are noted in heard. A channel
 * is set with Init before anything else is asked of the platform.
 */
#include "framework/Logger.h"
#include "framework/channel/ChannelManager.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;

class ChannelTest : public EngineTest {
protected:
    void Answer(const char* callback, const char* text) {
        host->Send("AndroidSDKListener", callback, text);
        // The message is delivered by the time this returns, so answers are handled in the order
        // they are written.
        Settle();
    }
    std::function<void()> Note(const char* what) {
        return [this, what] { heard.emplace_back(what); };
    }
    void Download(std::function<void()> succeed) {
        // Progress values go into the same list as the outcomes, so a test can check their order
        // against each other.
        const auto progress = [this](int value) { heard.push_back(std::to_string(value)); };
        channels.StartDownloadGame("http://x/a.apk", std::move(succeed), Note("failed"), progress, "a.apk");
    }

    ChannelManager& channels = ChannelManager::Instance();
    std::vector<std::string> heard;
};

TEST_F(ChannelTest, TheKitCompletesOnce) {
    EXPECT_EQ(channels.GetProductName(), "game");
    channels.Init("any\n");
    channels.InitSDK(Note("ready"));
    Answer("InitCallback", "ok");
    // The kit may report twice, but the ready callback runs only for the first report.
    Answer("InitCallback", "ok");

    EXPECT_THAT(host->calls, ElementsAre("TestChannelInit()"));
    EXPECT_THAT(heard, ElementsAre("ready"));
    EXPECT_EQ(Logger::platChannel, "any\n");
}

TEST_F(ChannelTest, OnlyZeroIsSuccessAndAFinishClearsTheCallbacks) {
    channels.Init("");
    // Each round adds one progress value and one outcome. The last two answers arrive after the
    // finish, when the callbacks are cleared, and add nothing. The text "done" reads as 0 for
    // progress but counts as a failure for the result.
    for (const char* code : {"0", "1", "-1", "done"}) {
        Download(Note("succeeded"));
        Answer("DownloadGameProgressValueChangeCallback", code);
        Answer("DownloadGameCallback", code);
        Answer("DownloadGameProgressValueChangeCallback", "57");
        Answer("DownloadGameCallback", "0");
    }
    EXPECT_THAT(heard, ElementsAre("0", "succeeded", "1", "failed", "-1", "failed", "0", "failed"));
}

TEST_F(ChannelTest, AFinishedDownloadMayStartTheInstall) {
    channels.Init("");
    // The install is requested while the download's answer is still being handled, so finishing
    // the download must not wipe the callbacks just set.
    Download([this] { channels.InstallGame(Note("installed"), Note("failed")); });
    Answer("DownloadGameCallback", "0");
    Answer("InstallApkCallback", "0");

    EXPECT_THAT(host->calls, ElementsAre("DownloadGame(http://x/a.apk, a.apk)", "InstallApk()"));
    EXPECT_THAT(heard, ElementsAre("installed"));
}

TEST_F(ChannelTest, WithoutAHostCallsOnlyLog) {
    // With no host, both the static and the instance call must return normally and leave a log
    // entry.
    host->present = false;
    AndroidSDKHelper::FuncCall("InstallApk");
    AndroidSDKHelper::Instance().Call("AuthorizeWechat");
    EXPECT_TRUE(log.Has("call sdk get exception methodName:InstallApk message: "));
    EXPECT_TRUE(log.Has("called error AuthorizeWechat"));
}

}  // namespace
}  // namespace skirmish

/*
 * Tests the way from program start to the login scene, first inside the test process and then with
 * the real executable. LaunchTest prepares files in the writable folder, launches, and reads the
 * scene, log and dialogs. ProgramTest writes a configuration file, starts the program with it and
 * judges the run by its error output and exit code.
 */
#include <QProcess>

#include "framework/channel/ChannelManager.h"
#include "framework/launch/GameApp.h"
#include "framework/launch/GameLaunch.h"
#include "framework/resources/AssetBundleUtility.h"
#include "framework/resources/BuildUtils.h"
#include "framework/resources/GameUtility.h"
#include "platform/core/Text.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::HasSubstr;

class LaunchTest : public EngineTest {
protected:
    static std::string Stored(const char* name) { return AssetBundleUtility::GetPersistentDataPath(name); }
};

TEST_F(LaunchTest, VersionsCompareAsNumbers) {
    // The last field tells whether the second version is newer. Parts compare as numbers, so
    // 1.10.0 is above 1.2.3, and surrounding blanks are ignored. A fourth part does not count, and
    // a version with fewer than three parts or a part that is no number gives false.
    const std::vector<std::tuple<const char*, const char*, bool>> cases = {
        {"1.2.3", "1.10.0", true},   {"1.9.9", "2.0.0", true}, {"1.2.9", " 1.2.10\n", true}, {"1.3.0", "1.2.9", false},
        {"1.2.3", "1.2.3.9", false}, {"1.2", "1.3.0", false},  {"", "1.0.0", false},         {"1.2.x", "2.0.0", false}};
    for (const auto& [source, target, newer] : cases) {
        EXPECT_EQ(BuildUtils::CheckIsNewVersion(source, target), newer) << source << " to " << target;
    }
    EXPECT_EQ(log.Count("parse version error. clientversion: 1.2.x serverversion: 2.0.0"), 1);
}

TEST_F(LaunchTest, ReachesTheLoginSceneWithoutWaitingForAFrame) {
    Launch();
    EXPECT_EQ(Scene(), "login");
    // The clock has not moved, so no step of the launch depended on a frame passing.
    EXPECT_EQ(Clock::Instance().Now(), 0);
    EXPECT_TRUE(host->screenKeptOn);
    EXPECT_EQ(ChannelManager::Instance().channelName, "Test");
    EXPECT_EQ(ChannelManager::Instance().appVersion, GameApp::Instance().appVersion);
    for (const char* step : {"InitAppVersion use", "InitChannel use", "AssetBundleManager Initialize use"}) {
        EXPECT_TRUE(log.Has(step)) << step;
    }
}

TEST_F(LaunchTest, OnlyANewerAppEmptiesTheWritableBundles) {
    // The app's own version lies between 0.9.12 and 99.0.0, so only the first round is an upgrade
    // and empties the folder. The text 0.9 has too few parts to compare and keeps it. In all three
    // rounds the stored version is then replaced by the app's own.
    for (const auto& [stored, kept] : {std::pair("0.9.12", false), {"99.0.0", true}, {"0.9", true}}) {
        GameUtility::SafeWriteAllText(Stored("app_version.bytes"), stored);
        GameUtility::SafeWriteAllText(Stored("ui/downloaded"), "x");
        Launch();
        EXPECT_EQ(AssetBundleUtility::CheckPersistentFileExsits("ui/downloaded"), kept) << stored;
        EXPECT_EQ(GameUtility::SafeReadAllText(Stored("app_version.bytes")), GameApp::Instance().appVersion);
        Restart();
    }
}

TEST_F(LaunchTest, AFailedStepEndsItAndIsShown) {
    // The writable copy is preferred to the packaged one, so damaging it makes a launch step fail.
    GameUtility::SafeWriteAllText(Stored("assetsmap_bytes.assetbundle"), "damaged");
    Await(GameLaunch::Start());
    EXPECT_THAT(TextOf("FatalError"), HasSubstr("启动失败"));
    EXPECT_TRUE(log.Has("launch failed: "));
    // The failure must stop the launch before a scene is loaded.
    EXPECT_FALSE(log.Has("load scene"));
}

TEST_F(LaunchTest, AnUpdateIsOfferedButOnlyAWebAddressIsOpened) {
    Launch();
    venue.web.Override("version/verify2",
                       {{"code", {{"code", 2}}}, {"data", {{"version", "9.0.0"}, {"url", "file:///bin/sh"}}}});
    Await(GameApp::Instance().checkVersion());
    EXPECT_THAT(TipText(), HasSubstr("最新版本: 9.0.0\n当前版本:"));
    AnswerTip("是");
    EXPECT_TRUE(log.Has("not an http or https address: file:///bin/sh"));
}

/// The real program.
class ProgramTest : public EngineTest {
protected:
    void Start(const std::string& configText) {
        GameUtility::SafeWriteAllText(configFile, configText);
        // Output of an earlier run is dropped, so that each configuration is judged by its own
        // messages.
        errors.clear();
        program.start(QCoreApplication::applicationDirPath() + "/skirmish",
                      {"--config", ToQt(configFile), "--data-dir", ToQt(DataDir() + "/run")});
    }
    bool HasWritten(std::string_view text) {
        // Reading drains the pipe, so the output is collected. A text that arrives in pieces is
        // still found, and later checks can search what earlier ones read.
        errors += program.readAllStandardError().toStdString();
        return errors.find(text) != std::string::npos;
    }

    const std::string configFile = DataDir() + "/config.json";
    QProcess program;
    std::string errors;
};

TEST_F(ProgramTest, ABadConfigurationGetsOneLineThatNamesFileAndKey) {
    const auto without = [this](const char* pointer) {
        // Removes a single entry from an otherwise valid configuration, so just that entry can be
        // the cause of the message.
        return venue.ClientConfig().patch({{{"op", "remove"}, {"path", pointer}}}).dump();
    };
    // The key is what the message must name. The first text breaks off inside a string, which
    // makes it invalid JSON, and the last gives a file address where a web address is needed.
    const std::map<std::string, std::string> cases = {
        {"not a JSON object", R"({"secret": "hush)"},
        {"servers", without("/servers/0")},
        {"gameHost", without("/servers/0/gameHost")},
        {"secret", without("/secret")},
        {"webHost", R"({"servers": [{"webHost": "file:///x", "gameHost": ""}], "secret": "hush"})"},
    };
    for (const auto& [key, text] : cases) {
        Start(text);
        ASSERT_TRUE(program.waitForFinished());
        EXPECT_EQ(program.exitCode(), 2);
        // The message names the file and the key but must not repeat the value of the secret.
        EXPECT_TRUE(HasWritten(key) && HasWritten(configFile) && !HasWritten("hush")) << errors;
        EXPECT_EQ(std::ranges::count(errors, '\n'), 1) << errors;
    }
}

TEST_F(ProgramTest, RunsToTheLoginSceneAndEndsCleanlyOnSigterm) {
    Start(venue.ClientConfig().dump());
    // Also stops waiting if the program ends early, so that a failed start shows up in the checks
    // below together with its output.
    WaitUntil([this] { return HasWritten("scene : login enter") || program.state() == QProcess::NotRunning; });
    // On Unix this sends SIGTERM, which the program must answer by shutting down in order and
    // returning 0.
    program.terminate();
    program.waitForFinished();

    EXPECT_TRUE(HasWritten("app destroy")) << errors;
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0) << errors;
    // The version file proves that the launch wrote below the folder given with --data-dir.
    EXPECT_TRUE(GameUtility::SafeReadAllText(DataDir() + "/run/AssetBundles/app_version.bytes"));
}

}  // namespace
}  // namespace skirmish

#include <QEventLoop>
#include <QTimer>
#include <fstream>

#include "framework/Consts.h"
#include "framework/scenes/GameSceneManager.h"
#include "platform/core/Devices.h"
#include "platform/scene/Stage.h"
#include "support/AppTest.h"
#include "support/FakeWebBrowser.h"

namespace skirmish {
namespace {

using testing::ElementsAre;

class AppHomeTest : public AppTest {
protected:
    static FakeWebBrowser& Browser() { return static_cast<FakeWebBrowser&>(Devices::Get<WebBrowser>()); }
    static bool IsUpright() { return Stage::Instance().CurrentOrientation() == Orientation::Portrait; }

    void OpenNotice() { Await(GameSceneManager::Instance().LoadScene(SceneNames::privacy, SceneType::Privacy)); }
    void OpenHome() { Await(GameSceneManager::Instance().LoadScene(SceneNames::app, SceneType::App)); }

    void PageSays(const WebBrowser::Message& message) {
        Browser().Page().onMessage(message);
        Settle();
    }
};

TEST_F(AppHomeTest, TheNoticesConsentCountsOnTheLoginScreen) {
    OpenNotice();
    EXPECT_TRUE(IsUpright());
    Click("CheckBtn");
    EXPECT_FALSE(IsShown("AgreeBtn"));
    Click("privacyBack");
    venue.web.Override("version/verify", nullptr);
    Click("AgreeBtn");
    EXPECT_EQ(Scene(), "login");
    EXPECT_FALSE(IsUpright());
    EXPECT_FALSE(IsShown("PrivacyPopPanel"));
}

TEST_F(AppHomeTest, TheVersionCheckCanLeadToThePage) {
    venue.web.Override("version/verify", venue::WebService::Failure(11001, ""));
    OpenNotice();
    Click("AgreeBtn");
    EXPECT_EQ(Scene(), "app");
    EXPECT_TRUE(IsUpright());
    // The cache is empty before the page loads.
    EXPECT_THAT(Browser().calls, ElementsAre("Open(" + Consts::appHomeUrl + ")", "ClearCache()", "Show()"));
}

TEST_F(AppHomeTest, EveryWayOutClosesThePageAndTurnsTheScreenBack) {
    const std::vector<std::pair<std::function<void()>, std::string>> ways = {
        {[this] { Click("AppMenu/Game"); }, "login"},
        {[this] { PageSays({"login", {}}); }, "login"},
        {[this] { PageSays({"area", {{"id", "42"}}}); }, "lobby"},
    };
    for (const auto& [leave, scene] : ways) {
        OpenHome();
        leave();
        EXPECT_EQ(Scene(), scene);
        EXPECT_FALSE(IsUpright());
        EXPECT_FALSE(Browser().IsOpen());
    }
}

TEST_F(AppHomeTest, ErrorsAndBadMessagesLeaveThePageOpen) {
    OpenHome();
    Browser().Page().onError("refused");
    PageSays({"Login", {}});
    PageSays({"area", {}});
    PageSays({"area", {{"id", ""}}});
    EXPECT_EQ(Scene(), "app");
    for (const char* line : {"page error refused", "enter area error", "cur room id is null"})
        EXPECT_TRUE(log.Has(line)) << line;
}

bool IsBrowserEngineLoaded() {
    std::string mappings;
    std::getline(std::ifstream("/proc/self/maps"), mappings, '\0');
    return mappings.find("libQt6WebEngine") != std::string::npos;
}

/// Tells on standard error what happened.
void VisitRealPage() {
    Harness app;
    app.Launch();
    Devices::Remove<WebBrowser>();
    const auto open = [&](const std::string& address) {
        Consts::appHomeUrl = address;
        app.Await(GameSceneManager::Instance().LoadScene(SceneNames::app, SceneType::App));
        fmt::print(stderr, "engine: {}, ", IsBrowserEngineLoaded());
    };
    open("file:///etc/hostname");

    // The page must outlive its first message, or it could not send the second.
    app.venue.web.Serve("talk.html", R"(<script>onload = () => {
        setTimeout(() => location = "skirmish:area", 100)
        setTimeout(() => location = "skirmish:area?from=home&id=42", 1500)
    }</script>)");
    open(app.venue.web.Address() + "talk.html");
    // Waits for the first message as a real run waits, asleep between events. The harness's constant polling would
    // carry along a load that never ends in a real run.
    QEventLoop idle;
    QTimer look;
    look.callOnTimeout([&] {
        if (app.log.Has("enter area error")) idle.quit();
    });
    look.start(250);
    QTimer::singleShot(std::chrono::seconds(10), &idle, &QEventLoop::quit);
    idle.exec();
    app.WaitUntil([&] { return app.Scene() == "lobby"; });
    // The file's address is one page error. A cache that cannot be cleared would be another.
    fmt::print(stderr, "page errors: {}, area errors: {}", app.log.Count("page error"),
               app.log.Count("enter area error"));
}

// In a process of its own, because the desktop browser engine does not pass all of AddressSanitizer's checks.
TEST(RealWebPage, TheEngineLoadsOnlyForAWebAddressAndThePageIsHeard) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const QByteArray options = qgetenv("ASAN_OPTIONS");
    qputenv("ASAN_OPTIONS", options + ":new_delete_type_mismatch=0");
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");  // the sandbox refuses to run as root
    EXPECT_EXIT((VisitRealPage(), std::_Exit(0)), testing::ExitedWithCode(0),
                "engine: false, .*engine: true, .*page errors: 1, area errors: 1");
    qputenv("ASAN_OPTIONS", options);
}

}  // namespace
}  // namespace skirmish

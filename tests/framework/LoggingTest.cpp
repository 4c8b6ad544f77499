/*
 * Follows log lines from Logger, and from Qt's qCritical and qWarning, to the sink of EngineLog.
 * The fixture's sink appends each line to one vector, so a test can compare the wording of the
 * lines and the order in which they arrive. LoggerHelper stands between the two: once started it
 * repeats errors with their place and sends off pending reports, and it carries lines from other
 * threads to the main one. The last test checks that private values are gone by the time a line
 * reaches the sink.
 */
#include <thread>

#include "framework/Logger.h"
#include "framework/LoggerHelper.h"
#include "framework/Utils.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::MatchesRegex;
using testing::StartsWith;

class LoggingTest : public EngineTest {
protected:
    void SetUp() override {
        EngineLog::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    // The sink's lambda captures the fixture, so it must be taken away before the fixture is
    // destroyed.
    void TearDown() override { EngineLog::SetSink({}); }

    std::vector<std::string> lines;
};

TEST_F(LoggingTest, FormatsOnlyWithArgumentsAndStampsAllButErrors) {
    // Without arguments the text is not treated as a format, so its braces come out as written.
    // With an argument it is, and a placeholder without a match throws, as the last check shows.
    Logger::Log("a {0}");
    Logger::LogWarning("a {0}", 5);
    Logger::Assert(true, "never");
    Logger::Assert(false, "x={0}", 3);

    EXPECT_THAT(lines, ElementsAre(EndsWith(" -- a {0}"), MatchesRegex("[0-9/]+ [0-9:]+ -- a 5"),
                                   "Assert failed! Message:\nx=3"));
    EXPECT_ANY_THROW(Logger::Log("{1}", 5));
}

TEST_F(LoggingTest, AnErrorIsRepeatedOnceWithItsPlaceWhileTheHelperLives) {
    LoggerHelper::Instance().Startup();
    // Braces in an error without arguments must survive too, both in the line and in its
    // repetition.
    Logger::LogError("{x}");
    qCritical("engine error");
    qWarning("engine warning");
    LoggerHelper::Instance().DestroySelf();
    Logger::LogError("after");

    EXPECT_THAT(lines, ElementsAre("{x}", StartsWith("{x} \n  at LoggingTest.cpp:"), "engine error",
                                   StartsWith("engine error \n"), "engine warning", "after"));
}

TEST_F(LoggingTest, HeldLinesWaitForTheOutermostHoldAndKeepTheirOrder) {
    LoggerHelper::Instance().Startup();
    {
        const EngineLog::Hold outer;
        Logger::Log("one");
        {
            const EngineLog::Hold inner;
            Logger::LogError("two");
        }
        // A hold concerns only the thread that made it: this error passes at once while "one" and
        // "two" wait. By now the inner hold has ended, and it released nothing. The join makes
        // sure the line has arrived before the check.
        std::thread([] { Logger::LogError("elsewhere"); }).join();
        EXPECT_THAT(lines, ElementsAre("elsewhere", StartsWith("elsewhere \n")));
        qWarning("three");
    }
    EXPECT_THAT(lines, ElementsAre("elsewhere", StartsWith("elsewhere \n"), EndsWith(" -- one"), "two",
                                   StartsWith("two \n  at LoggingTest.cpp:"), "three"));
}

TEST_F(LoggingTest, QueuedLinesWaitForTheMainThread) {
    // Joining first means that the empty vector shows queueing and not a slow thread.
    std::thread([&helper = LoggerHelper::Instance()] {
        helper.LogToMainThread(LoggerHelper::LOG_TYPE::LOG, "one");
        helper.LogToMainThread(LoggerHelper::LOG_TYPE::LOG_ERR, "two");
    }).join();
    EXPECT_TRUE(lines.empty());
    Settle();
    EXPECT_THAT(lines, ElementsAre(EndsWith(" -- one"), "two", StartsWith("two \n")));
}

TEST_F(LoggingTest, PendingReportsLeaveAsOneText) {
    std::vector<std::string> reports;
    Logger::reportSender = [&](const std::string& report) { reports.push_back(report); };
    Logger::errorList = {"a", "b"};
    LoggerHelper::Instance().Startup();
    Advance(10);
    // The sender is static and refers to the local vector, so it must be cleared before the test
    // returns.
    Logger::reportSender = nullptr;
    EXPECT_THAT(reports, ElementsAre("a | \nb | \n"));
}

TEST_F(LoggingTest, SecretsNeverReachIt) {
    LoggerHelper::Instance().Startup();
    // The escaped quote matters: a search that ended the value at the first quote would leave
    // "hush" in the line. The other values cover a nested object and a number without quotes.
    const Json account = {{"password", "a\"hush"}, {"data", {{"openid", "hush"}, {"unionid", 771177}}}, {"kept", 1}};
    Logger::LogError(JsonText(account));
    // The account is now text inside JSON, so its quotes are escaped once more.
    Logger::Log(JsonText({{"inner", JsonText(account)}}));
    // Here the value has no closing quote, and the key differs in case.
    Logger::Log(R"({"kept": 1, "Secret" : "cut off hush)");
    Utils::GetJsonInt({{"kept", 1}, {"data", {{"name", "hush"}}}}, "absent");
    EngineLog::Conceal("o-hush-id");
    Logger::Log("kept: signed in as o-hush-id");

    // The harmless part must stay, so dropping or blanking a whole line does not pass.
    EXPECT_THAT(lines, testing::Each(testing::HasSubstr("kept")));
    EXPECT_THAT(lines, testing::Each(testing::Not(testing::ContainsRegex("hush|771177"))));
}

}  // namespace
}  // namespace skirmish

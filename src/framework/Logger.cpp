/*
 * Formats lines for EngineLog, passes gathered errors to reportSender in batches, and times one
 * task at a time through a shared stopwatch. Lines below error level get a time stamp.
 */
#include "framework/Logger.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace skirmish {
namespace {

QElapsedTimer watchLog;
std::string watchTagLog;
int checksSinceReport = 0;

/// Made once a second, because asking for the local time looks at the time zone's file.
const std::string& TimeStamp() {
    // Each thread has its own cached text, so no lock is needed.
    thread_local qint64 second = 0;
    thread_local std::string text;
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    if (std::exchange(second, now) != now) {
        text = QDateTime::fromSecsSinceEpoch(now).toString(u"yyyy/MM/dd HH:mm:ss").toStdString() + " -- ";
    }
    return text;
}

}  // namespace

void Logger::Write(LogLevel level, const Text& text, fmt::format_args arguments) {
    // Text without arguments is not parsed as a format, so braces in logged JSON do no harm.
    std::string line = arguments.get(0) ? fmt::vformat(text.text, arguments) : std::string(text.text);
    if (level != LogLevel::Error) line = TimeStamp() + line;
    EngineLog::Write(level, std::move(line), text.where);
}

void Logger::LogError(const std::exception& failure, std::source_location where) {
    LogError({"{0}: {1}", where}, typeid(failure).name(), failure.what());
}

void Logger::CheckReportError() {
    constexpr int kChecksPerReport = 5;
    // Runs 1, 2, 3, 4, 0, so each fifth call reports. The list is then emptied even if no sender
    // is set.
    checksSinceReport = (checksSinceReport + 1) % kChecksPerReport;
    if (checksSinceReport != 0) return;
    std::string report;
    for (const auto& error : std::exchange(errorList, {})) report += error + " | \n";
    if (!report.empty() && reportSender) reportSender(report);
}

void Logger::WatchStartLog(std::string tag) {
    watchTagLog = std::move(tag);
    watchLog.start();
}

void Logger::WatchStopLog() {
    // Milliseconds become seconds, 1500 giving 1.5; a watch that was never started gives 0.
    Log("{0} use {1} seconds \n", watchTagLog, watchLog.isValid() ? static_cast<double>(watchLog.elapsed()) / 1000 : 0);
}

}  // namespace skirmish

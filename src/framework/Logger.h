#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineLog.h"

namespace skirmish {

/// The app's log. The text is formatted only when arguments are given. Safe on any thread, except for the stopwatch.
class Logger {
public:
    /// A log text with the place it was written from.
    struct Text {
        template <std::convertible_to<std::string_view> T>
        Text(const T& text, std::source_location where = std::source_location::current()) : text(text), where(where) {}

        std::string_view text;
        std::source_location where;
    };

    template <class... Arguments>
    static void Log(Text text, const Arguments&... arguments) {
        Write(LogLevel::Info, text, fmt::make_format_args(arguments...));
    }

    template <class... Arguments>
    static void LogWarning(Text text, const Arguments&... arguments) {
        Write(LogLevel::Warning, text, fmt::make_format_args(arguments...));
    }

    template <class... Arguments>
    static void LogError(Text text, const Arguments&... arguments) {
        Write(LogLevel::Error, text, fmt::make_format_args(arguments...));
    }

    static void LogError(const std::exception& failure, std::source_location where = std::source_location::current());

    /// Logs when the condition does not hold. It never stops the program.
    template <class... Arguments>
    static void Assert(bool condition, Text text, const Arguments&... arguments) {
        if (!condition) LogError({"Assert failed! Message:\n" + std::string(text.text), text.where}, arguments...);
    }

    static void WatchStartLog(std::string tag);
    static void WatchStopLog();

    /// Every fifth call hands the pending error reports, if any, to `reportSender` as one text. Main thread only.
    static void CheckReportError();
    // The app has no report service, so it fills neither.
    static inline std::vector<std::string> errorList;
    static inline std::function<void(const std::string& report)> reportSender;

    // Which build is running. Main thread only.
    static inline std::string clientVerstion;
    static inline std::string platChannel = "cn";

private:
    static void Write(LogLevel level, const Text& text, fmt::format_args arguments);
};

}  // namespace skirmish

#pragma once

#include <functional>
#include <source_location>
#include <string>

namespace skirmish {

enum class LogLevel { Info, Warning, Error };

/// The lowest log: standard error here, the system log on a phone. Safe on any thread.
///
/// Every line passes through here, so this is where secrets are kept out: the value of a "password", "openid",
/// "unionid" or "secret" key in JSON text is masked, and so is every text given to Conceal.
class EngineLog {
public:
    using Sink = std::function<void(LogLevel, const std::string& line)>;
    using Hook = std::function<void(const std::string& line, const std::string& trace, LogLevel)>;

    static void Write(LogLevel level, std::string line, std::source_location where = std::source_location::current());

    /// Masks `secret` wherever it appears from now on. For long account ids, which servers echo under any key.
    static void Conceal(std::string secret);

    /// Sends the lines to `sink` instead of the system log; an empty sink restores the system log.
    static void SetSink(Sink sink);

    /// `hook` hears of each line after it is written, on the writing thread; not of the lines it writes itself.
    static void SetHook(Hook hook);

    /// Routes Qt's own messages, QML warnings among them, through Write.
    static void CaptureQtMessages();

    /// While one lives, the lines of this thread wait; they are written in order when the outermost one ends.
    /// For work that must not wait for the log, such as a hit on its way to the server.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
};

}  // namespace skirmish

/*
 * Sends log lines from any thread through Publish, which masks secrets, hands the line to the sink
 * or the system log, and then tells the hook. This happens under one mutex, so lines from
 * different threads do not mix. A thread inside a Hold queues its lines, still unmasked, in its
 * own list, and they take the same path when the outermost Hold ends.
 */
#include "platform/core/EngineLog.h"

#include <fmt/format.h>

#include <QRegularExpression>
#include <QScopedValueRollback>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

#include "platform/core/Text.h"

#ifdef Q_OS_ANDROID
#include <android/log.h>
#endif

namespace skirmish {
namespace {

struct LogState {
    // Recursive, because a sink or hook runs under the lock and may itself write a line.
    std::recursive_mutex mutex;
    EngineLog::Sink sink;
    EngineLog::Hook hook;
    std::set<std::string> secrets;
    bool inHook = false;
    // The backslashes let it match JSON that travels as text inside other JSON.
    QRegularExpression secretValue{
        R"re((\\*)("(?:password|openid|unionid|secret)\1"\s*:\s*)(?:\1"(?>\1\\\1[\\"]|[\s\S])*?(?:\1"|$)|[^,}\s]+))re",
        QRegularExpression::CaseInsensitiveOption};
};

LogState& State() {
    static auto* state = new LogState;  // never freed: Qt logs during static destruction too
    return *state;
}

void MaskSecrets(std::string& line) {
    constexpr std::string_view kMask = "***";
    if (line.find('"') != std::string::npos) {
        // The captured backslashes are repeated around the mask, so nested JSON keeps its form; an
        // unquoted value gets quotes: "secret": 12 becomes "secret": "***".
        line = ToQt(line).replace(State().secretValue, R"(\1\2\1"***\1")").toStdString();
    }
    for (const auto& secret : State().secrets) {
        // Goes on after the mask, so a secret that occurs in the mask itself cannot loop.
        for (auto at = line.find(secret); at != std::string::npos; at = line.find(secret, at + kMask.size())) {
            line.replace(at, secret.size(), kMask);
        }
    }
}

void WriteToSystem([[maybe_unused]] LogLevel level, const std::string& line) {
#ifdef Q_OS_ANDROID
    // Relies on LogLevel having the order of Android's consecutive info, warning and error
    // priorities.
    __android_log_write(ANDROID_LOG_INFO + static_cast<int>(level), "skirmish", line.c_str());
#else
    std::fprintf(stderr, "%s\n", line.c_str());
#endif
}

struct HeldLine {
    LogLevel level;
    std::string line;
    std::string file;  // Qt's message context does not outlive the message
    unsigned lineNumber;
};

thread_local int holds = 0;
thread_local std::vector<HeldLine> held;

void Publish(LogLevel level, std::string line, const char* file, unsigned lineNumber) {
    if (holds > 0) return held.push_back({level, std::move(line), file, lineNumber});
    auto& state = State();
    const std::lock_guard lock(state.mutex);
    MaskSecrets(line);
    state.sink ? state.sink(level, line) : WriteToSystem(level, line);
    // Read under the lock, so only lines written from inside the hook skip it; other threads wait
    // their turn.
    if (!state.hook || state.inHook) return;
    const QScopedValueRollback inHook(state.inHook, true);
    state.hook(line, fmt::format("  at {}:{}", std::filesystem::path(file).filename().string(), lineNumber), level);
}

}  // namespace

void EngineLog::Write(LogLevel level, std::string line, std::source_location where) {
    Publish(level, std::move(line), where.file_name(), where.line());
}

void EngineLog::Conceal(std::string secret) {
    const std::lock_guard lock(State().mutex);
    // An empty text matches everywhere and would keep the masking loop from ending.
    if (!secret.empty()) State().secrets.insert(std::move(secret));
}

void EngineLog::SetSink(Sink sink) {
    const std::lock_guard lock(State().mutex);
    State().sink = std::move(sink);
}

void EngineLog::SetHook(Hook hook) {
    const std::lock_guard lock(State().mutex);
    State().hook = std::move(hook);
}

EngineLog::Hold::Hold() { ++holds; }

EngineLog::Hold::~Hold() {
    if (--holds > 0) return;
    for (auto& [level, line, file, lineNumber] : std::exchange(held, {})) {
        // Caught line by line, since an exception leaving a destructor would end the program.
        try {
            Publish(level, std::move(line), file.c_str(), lineNumber);
        } catch (...) {  // a failing sink cannot be told from here; the next line may fare better
        }
    }
}

void EngineLog::CaptureQtMessages() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
        const auto level = type == QtDebugMsg || type == QtInfoMsg ? LogLevel::Info
                           : type == QtWarningMsg                  ? LogLevel::Warning
                                                                   : LogLevel::Error;
        // Qt gives a null file name when the context was not recorded.
        Publish(level, message.toStdString(), context.file ? context.file : "Qt", context.line);
    });
}

}  // namespace skirmish

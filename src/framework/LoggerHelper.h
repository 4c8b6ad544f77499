#pragma once

#include <mutex>

#include "framework/MonoSingleton.h"
#include "platform/core/EngineLog.h"

namespace skirmish {

/// Writes every error line once more with the place it came from, and drives the logger's report check.
class LoggerHelper : public MonoSingleton<LoggerHelper> {
public:
    enum class LOG_TYPE { LOG, LOG_ERR };

    void Init() override;
    void Dispose() override;

    /// Safe on any thread. The lines are written in order, on the main thread.
    void LogToMainThread(LOG_TYPE type, std::string msg);

private:
    struct Line {
        LOG_TYPE type;
        std::string msg;
    };

    void OnDestroy() override { EngineLog::SetHook({}); }
    static void LogHandler(const std::string& condition, const std::string& stackTrace, LogLevel type);
    std::vector<Line> TakeQueue();
    void WriteQueue();

    std::mutex queueLock;
    std::vector<Line> backList;
    Timer reportCheck{this};
};

}  // namespace skirmish

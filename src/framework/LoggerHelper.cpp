/*
 * Moves log lines from other threads to the main thread through one locked list, and writes engine
 * errors again through the hook.
 */
#include "framework/LoggerHelper.h"

#include "framework/Logger.h"

namespace skirmish {

void LoggerHelper::Init() {
    EngineLog::SetHook(&LoggerHelper::LogHandler);
    reportCheck.Repeat(1, 1, &Logger::CheckReportError);
}

// Lines still waiting are dropped; a call already posted then finds an empty list.
void LoggerHelper::Dispose() { TakeQueue(); }

void LoggerHelper::LogHandler(const std::string& condition, const std::string& stackTrace, LogLevel type) {
    if (type == LogLevel::Error) Logger::LogError(condition + " \n" + stackTrace);
}

void LoggerHelper::LogToMainThread(LOG_TYPE type, std::string msg) {
    const std::lock_guard lock(queueLock);
    backList.push_back({type, std::move(msg)});
    // Only the line that finds the list empty posts a call, since WriteQueue takes the whole list:
    // three quick lines can share one call.
    if (backList.size() == 1) QMetaObject::invokeMethod(this, &LoggerHelper::WriteQueue, Qt::QueuedConnection);
}

std::vector<LoggerHelper::Line> LoggerHelper::TakeQueue() {
    const std::lock_guard lock(queueLock);
    return std::exchange(backList, {});
}

void LoggerHelper::WriteQueue() {
    for (const auto& [type, msg] : TakeQueue()) type == LOG_TYPE::LOG_ERR ? Logger::LogError(msg) : Logger::Log(msg);
}

}  // namespace skirmish

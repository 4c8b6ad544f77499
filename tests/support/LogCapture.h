#pragma once

#include <algorithm>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

#include "platform/core/EngineLog.h"

namespace skirmish {

/// Collects the log while it lives. Set SKIRMISH_LOG to see the lines as they come.
class LogCapture {
public:
    LogCapture() {
        EngineLog::SetSink([this, echo = std::getenv("SKIRMISH_LOG") != nullptr](LogLevel, const std::string& line) {
            const std::lock_guard lock(mutex);
            lines.push_back(line);
            if (echo) std::fprintf(stderr, "%s\n", line.c_str());
        });
    }
    ~LogCapture() { EngineLog::SetSink({}); }

    /// The lines that contain `text`. The repeat of an error line that carries its place is left out.
    std::vector<std::string> Lines(std::string_view text = {}) const {
        const std::lock_guard lock(mutex);
        std::vector<std::string> found;
        std::ranges::copy_if(lines, std::back_inserter(found), [&](const std::string& line) {
            return line.find(text) != std::string::npos && line.find(" \n  at ") == std::string::npos;
        });
        return found;
    }

    int Count(std::string_view text) const { return static_cast<int>(Lines(text).size()); }
    bool Has(std::string_view text) const { return Count(text) > 0; }

    void Clear() {
        const std::lock_guard lock(mutex);
        lines.clear();
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

}  // namespace skirmish

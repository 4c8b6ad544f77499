#pragma once

#include <chrono>

namespace skirmish {

/// Decides, at each heartbeat, whether the server has been silent for too long.
///
/// Every silent tick adds the whole age of the last package, so the link is lost at the third or fourth tick:
/// between 2.5 and 3.5 periods after that package.
class HeartBeatService {
public:
    using Time = std::chrono::steady_clock::time_point;

    HeartBeatService(std::chrono::milliseconds interval, Time now) : interval(interval), lastTime(now) {}

    void resetTimeout(Time now) {
        timeout = {};
        lastTime = now;
    }

    /// False when the link is lost.
    bool Tick(Time now) {
        if (timeout > 2 * interval) return false;
        timeout += std::chrono::floor<std::chrono::milliseconds>(now - lastTime);
        return true;
    }

private:
    std::chrono::milliseconds interval;
    std::chrono::milliseconds timeout{};
    Time lastTime;
};

}  // namespace skirmish

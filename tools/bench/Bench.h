#pragma once

#include <algorithm>
#include <vector>

namespace skirmish::bench {

/// Samples of the client and of its floor. They are taken in turns, so that other load on the machine hits both alike.
struct Comparison {
    std::vector<double> subject;
    std::vector<double> floor;
};

inline double Median(std::vector<double> samples) {
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

// In programs of their own, with the real devices.

/// Milliseconds from starting the program until the login screen is on the display.
Comparison MeasureLaunch();
/// Peak resident megabytes, from the launch through the screens into a full match.
Comparison MeasureMemory();

// In the harness.

/// Microseconds from the central's notification until the message is at the server's end of the socket.
Comparison MeasureHit();
/// Microseconds of processor time for the clock's work in one frame, pushes included and drawing not.
Comparison MeasureLogic();
/// Frames drawn in ten seconds of real time, in the lobby and then in a room's pre-game lobby.
std::pair<int, int> CountFramesAtRest();
/// The fewest other players whose moves pile up in the client's queue.
int FindPumpLimit();

}  // namespace skirmish::bench

// Measures the client against floors taken in the same run: skirmish-bench [ROW...]. scripts/bench runs it.
//
// The table goes to standard output and the client's log, whose cost is part of the figures, to standard error.

#include <fmt/format.h>

#include <QGuiApplication>

#include "bench/Bench.h"
#include "platform/Engine.h"

using namespace skirmish;
using namespace skirmish::bench;

namespace {

const char* Verdict(bool reached) { return reached ? "reached" : "MISSED"; }

// Compares medians, so a few stray samples do not decide the row. Medians of 900 and 500 with a
// reach of 2 give 1.80x and "reached", as 900 <= 1000. The verdict uses the unrounded figures:
// 1002 against 500 prints 2.00x and is still MISSED.
std::string Ratio(const Comparison& samples, const char* unit, double reach) {
    const double subject = Median(samples.subject);
    const double floor = Median(samples.floor);
    return fmt::format("{:6.1f} {} / {:5.1f} {} = {:.2f}x, at most {}x: {}", subject, unit, floor, unit,
                       subject / floor, reach, Verdict(subject <= reach * floor));
}

// The counts are summed for the verdict, so a single frame in either place is a miss.
std::string FramesAtRest() {
    const auto [lobby, room] = CountFramesAtRest();
    return fmt::format("{} in the lobby and {} in a room, none wanted: {}", lobby, room, Verdict(lobby + room == 0));
}

// A plain function pointer is enough, as the lambdas in the table capture nothing; it also lets
// the table be constexpr.
struct Row {
    const char* name;
    const char* what;
    std::string (*measure)();
};

constexpr Row kRows[] = {
    {"launch", "to the login screen / a bare window", [] { return Ratio(MeasureLaunch(), "ms", 2); }},
    {"memory", "40 players, 500 items / window and picture", [] { return Ratio(MeasureMemory(), "MB", 2); }},
    {"hit", "to the socket, no frame / a bare relay", [] { return Ratio(MeasureHit(), "us", 5); }},
    {"logic", "a frame of 40 and 500 / of 10 and 50", [] { return Ratio(MeasureLogic(), "us", 4); }},
    {"rest", "frames drawn in 10 s", FramesAtRest},
    {"pump", "five packages a step fall behind at",
     [] { return fmt::format("{} other players, each moving five times a second", FindPumpLimit()); }},
};

}  // namespace

int main(int argc, char** argv) {
    Engine::Prepare();
    const QGuiApplication application(argc, argv);
    const QStringList wanted = QCoreApplication::arguments().mid(1);

    int status = 0;
    // Rows run in the order of the table, whatever the order of the arguments. With no arguments
    // all of them run.
    for (const auto& [name, what, measure] : kRows) {
        if (!wanted.isEmpty() && !wanted.contains(name)) continue;
        try {
            fmt::print("{:7} {:43} {}\n", name, what, measure());
        } catch (const std::exception& failure) {
            // A failure costs only its own row and sets the exit status to 1. A row that prints
            // MISSED has still been measured and leaves the status alone.
            fmt::print("{:7} could not be measured: {}\n", name, failure.what());
            status = 1;
        }
        // Output to a file or pipe is buffered, so without this a later crash would take the
        // finished rows with it.
        std::fflush(stdout);
    }
    return status;
}

// What a frame costs, how many are drawn, and how many pushes the steps can take.

#include <QTest>
#include <QThread>

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "map/gps/GPSTransform.h"
#include "net/NetManager.h"
#include "net/socket/NetworkClient.h"
#include "platform/scene/Stage.h"
#include "support/Harness.h"

namespace skirmish::bench {
namespace {

constexpr int kRounds = 5;
constexpr int kFramesPerRound = 1000;

/// Of this thread, so that waiting for a turn on a busy machine does not count.
double ProcessorMicroseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e6 + static_cast<double>(time.tv_nsec) / 1e3;
}

/// A match that goes on frame by frame, its pushes handled by the client's own pump alone.
class SteppedMatch {
public:
    explicit SteppedMatch(Load load) : crowd(Start(load), load.items) {
        app.Advance(1);
        app.settlesNetwork = false;
    }

    /// Runs that many frames, and gives the mean microseconds that the clock took for one.
    double Run(int frames, int runners) {
        double total = 0;
        for (int frame = 0; frame < frames; ++frame) {
            crowd.Step(runners);
            while (Statistics().dataReceived < app.venue.game.NewestTraffic().out) QThread::yieldCurrentThread();

            const double start = ProcessorMicroseconds();
            if (crowd.IsTurnOf(0)) Player().gpsTransform->OnMove(crowd.PlaceOf(0));
            Clock::Instance().Advance(Clock::kFixedStep);
            total += ProcessorMicroseconds() - start;
        }
        if (Player().state != ROLE_STATE::ALIVE) throw std::runtime_error("the player is out of the match");
        return total / frames;
    }

    static NetworkClient::Statistics Statistics() { return NetManager::Instance().Client()->GetStatistics(); }

private:
    venue::Match& Start(Load load) {
        EngineLog::SetSink({});
        app.Launch();
        app.venue.game.options.scriptedPlayers = load.players - 1;
        return app.StartMatch(kGameType);
    }

    static PlayerComponent& Player() { return *PlayerManager::Instance().localPlayerComponent.Get(); }

    Harness app;
    Crowd crowd;
};

double TimeFrames(Load load) {
    SteppedMatch match(load);
    match.Run(kFramesPerRound / 10, load.players);
    return match.Run(kFramesPerRound, load.players);
}

int CountFrames() {
    constexpr int kComingToRest = 1000;
    constexpr int kAtRest = 10'000;
    auto& window = Stage::Instance().Window();
    std::atomic<int> frames = 0;
    const QObject counter;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &counter, [&] { ++frames; }, Qt::DirectConnection);

    Clock::Instance().SetMode(Clock::Mode::RealTime);
    window.update();
    QTest::qWait(kComingToRest);
    if (frames.exchange(0) == 0) throw std::runtime_error("the window does not draw at all");
    QTest::qWait(kAtRest);
    Clock::Instance().SetMode(Clock::Mode::ByHand);
    return frames;
}

}  // namespace

Comparison MeasureLogic() {
    Comparison times;
    for (int round = 0; round < kRounds; ++round) {
        times.floor.push_back(TimeFrames(kSmallMatch));
        times.subject.push_back(TimeFrames(kFullMatch));
    }
    return times;
}

std::pair<int, int> CountFramesAtRest() {
    Harness app;
    app.Launch();
    app.SignIn();
    app.ConnectGear();
    const int inLobby = CountFrames();
    app.EnterRoom(kGameType);
    return {inLobby, CountFrames()};
}

int FindPumpLimit() {
    constexpr int kMostRunners = 80;
    constexpr int kFrames = 10 * Crowd::kStepsPerReport;
    SteppedMatch match({.players = kMostRunners + 1});
    for (int runners = 1; runners <= kMostRunners; ++runners) {
        // The queue first finds its level: the pump takes its full five only from a queue of nine.
        match.Run(kFrames, runners);
        const auto waiting = SteppedMatch::Statistics().waiting;
        match.Run(kFrames, runners);
        if (SteppedMatch::Statistics().waiting > waiting + 5) return runners;
    }
    throw std::runtime_error("the pump never fell behind");
}

}  // namespace skirmish::bench

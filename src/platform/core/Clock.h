#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <array>
#include <chrono>
#include <deque>
#include <map>
#include <optional>

#include "platform/core/Owner.h"

namespace skirmish {

enum class Phase { FixedStep, Frame, LateFrame };

/// The one clock: it drives the fixed step, the frames and every timer, on the main thread.
///
/// In the app it follows real time and sleeps while nothing is due. In tests it stands still until Advance.
/// A frame is: the timers and fixed steps that are due, in time order; the frame callbacks; the late callbacks;
/// then the release of what was destroyed.
class Clock {
public:
    enum class Mode { RealTime, ByHand };

    static constexpr float kFixedStep = 0.02F;

    /// One scheduled callback. Use Timer, or the scheduling operations of Owner, rather than this.
    struct Job {
        Weak<Owner> owner;
        std::function<void(float)> action;
        std::chrono::microseconds period{};
        bool stopped = false;

        bool IsPending() const { return !stopped && owner; }
    };

    explicit Clock(Mode mode);
    ~Clock();
    Q_DISABLE_COPY_MOVE(Clock)

    static Clock& Instance();

    /// Seconds since start-up. It pauses while the process is suspended, so that timers never fire in a burst.
    double Now();

    /// The owner of what belongs to the whole run.
    Owner& RunOwner() { return runOwner; }

    std::shared_ptr<Job> Schedule(Owner& owner, double delay, double period, std::function<void()> action);
    std::shared_ptr<Job> Schedule(Owner& owner, Phase phase, std::function<void(float)> action);

    void AtEndOfFrame(std::function<void()> action);

    /// Keeps `object` until the end of the frame. For an object that is disposed from inside its own callback.
    void ReleaseAtEndOfFrame(std::shared_ptr<void> object);

    /// Call when an owner starts ticking again.
    void Wake();

    void SetMode(Mode mode);

    /// By hand: moves time on, one frame to each fixed step.
    void Advance(double seconds);

    /// Runs the timers that are due now and ends the frame. No time passes.
    void Settle();

    /// Timers and callbacks that can still run.
    std::size_t PendingJobs() const;

private:
    using Time = std::chrono::microseconds;

    void OnAlarm();
    void RunUntil(Time target, bool withFrame);
    void RunTimersDue();
    void RunPhase(Phase phase, float dt);
    void EndFrame();
    void SkipRest();
    void SetAlarm();
    bool IsTicking(Phase phase) const;
    Time RealNow() const;

    Mode mode = Mode::ByHand;
    Time now{};
    Time lastFrame{};
    Time nextStep{};
    std::multimap<Time, std::shared_ptr<Job>> timers;
    std::array<std::vector<std::shared_ptr<Job>>, 3> phases;
    std::deque<std::function<void()>> endOfFrame;
    bool running = false;

    QElapsedTimer realTime;
    Time realTimeOffset{};
    QTimer alarm;
    std::optional<Time> alarmTime;
    bool resting = true;  // only timers are waiting, so `now` may be far behind

    Owner runOwner;
};

}  // namespace skirmish

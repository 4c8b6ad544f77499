/*
 * Keeps a simulated time, `now`, and runs timers, fixed steps and frames against it. In real time
 * one alarm is set for the earliest thing due; when it fires, RunUntil moves `now` from event to
 * event up to the target, runs the frame if one is due, empties the end-of-frame queue and sets
 * the next alarm. By hand, Advance and Settle call RunUntil instead. While `running` is set,
 * scheduling from a callback only adds to the lists, and the alarm is set once at the end.
 */
#include "platform/core/Clock.h"

#include <QScopedValueRollback>
#include <algorithm>
#include <cmath>

namespace skirmish {
namespace {

using namespace std::chrono_literals;
using Time = std::chrono::microseconds;

constexpr Time kStep = 20ms;
constexpr Time kFramePeriod = 16ms;
constexpr Time kLongestCatchUp = 333ms;
constexpr Time kLongestSleep = 1h;

Clock* current = nullptr;

/// Delays come from servers too, so anything absurd is brought into range.
Time ToTime(double seconds) { return Time(seconds > 0 ? std::llround(std::min(seconds, 1e9) * 1e6) : 0); }

}  // namespace

Clock::Clock(Mode mode) : nextStep(kStep) {
    Q_ASSERT(!current);
    current = this;
    realTime.start();
    alarm.setSingleShot(true);
    alarm.setTimerType(Qt::PreciseTimer);
    alarm.callOnTimeout([this] { OnAlarm(); });
    SetMode(mode);
}

Clock::~Clock() {
    // Keeps SkipRest and SetAlarm idle while callbacks are released below.
    running = true;
    runOwner.Expire();
    // Releasing a callback can release something that queues more.
    while (!endOfFrame.empty() || !timers.empty() || std::ranges::any_of(phases, [](auto& p) { return !p.empty(); })) {
        EndFrame();
        const auto oldTimers = std::exchange(timers, {});
        const auto oldPhases = std::exchange(phases, {});
    }
    // Last, since what is released above may still call Instance.
    current = nullptr;
}

Clock& Clock::Instance() {
    Q_ASSERT(current);
    return *current;
}

double Clock::Now() {
    SkipRest();
    return std::chrono::duration<double>(now).count();
}

std::shared_ptr<Clock::Job> Clock::Schedule(Owner& owner, double delay, double period, std::function<void()> action) {
    SkipRest();
    auto job = std::make_shared<Job>(Job{&owner, [action = std::move(action)](float) { action(); }, ToTime(period)});
    timers.emplace(now + ToTime(delay), job);
    SetAlarm();
    return job;
}

std::shared_ptr<Clock::Job> Clock::Schedule(Owner& owner, Phase phase, std::function<void(float)> action) {
    auto job = std::make_shared<Job>(Job{&owner, std::move(action)});
    phases[static_cast<int>(phase)].push_back(job);
    Wake();
    return job;
}

void Clock::AtEndOfFrame(std::function<void()> action) {
    endOfFrame.push_back(std::move(action));
    if (endOfFrame.size() == 1) Wake();
}

void Clock::ReleaseAtEndOfFrame(std::shared_ptr<void> object) {
    // The body does nothing; dropping the capture is what releases the object.
    AtEndOfFrame([object = std::move(object)] {});
}

void Clock::Wake() {
    // Must come before SetAlarm, which may clear `resting` and so leave `now` behind.
    SkipRest();
    SetAlarm();
}

void Clock::SetMode(Mode newMode) {
    mode = newMode;
    // Brings RealNow back to `now`, so time goes on without a jump.
    realTimeOffset += RealNow() - now;
    alarm.stop();
    alarmTime.reset();
    SetAlarm();
}

// Advance(0.05) from 0 runs three frames, at 20, 40 and 50 ms, with fixed steps at the first two.
void Clock::Advance(double seconds) {
    const Time target = now + ToTime(seconds);
    Settle();
    while (now < target) RunUntil(std::min(target, nextStep), true);
}

void Clock::Settle() { RunUntil(now, false); }

std::size_t Clock::PendingJobs() const {
    auto count = std::ranges::count_if(timers, [](const auto& entry) { return entry.second->IsPending(); });
    for (const auto& jobs : phases) count += std::ranges::count_if(jobs, &Job::IsPending);
    return count;
}

void Clock::OnAlarm() {
    if (running) return;
    const Time late = RealNow() - *std::exchange(alarmTime, std::nullopt);
    // Time beyond the limit is dropped: an alarm 1000 ms late moves the offset by 667 ms, so
    // RealNow reads 333 ms past the planned time.
    if (late > kLongestCatchUp) realTimeOffset += late - kLongestCatchUp;
    SkipRest();
    const Time target = std::max(now, RealNow());
    RunUntil(target, target - lastFrame >= kFramePeriod);
}

void Clock::RunUntil(Time target, bool withFrame) {
    {
        const QScopedValueRollback guard(running, true);
        for (RunTimersDue(); now < target; RunTimersDue()) {
            // Nothing due is left at this point, so `now` must move. With a target of 50 ms, a
            // step at 20 and a timer at 30, it goes to 20, 30, 40 and 50.
            now = std::min({target, nextStep, timers.empty() ? target : timers.begin()->first});
            if (now < nextStep) continue;
            nextStep += kStep;
            RunTimersDue();
            RunPhase(Phase::FixedStep, kFixedStep);
        }
        if (withFrame) {
            const float dt = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
            RunPhase(Phase::Frame, dt);
            RunTimersDue();
            RunPhase(Phase::LateFrame, dt);
            RunTimersDue();
        }
        while (!endOfFrame.empty()) {
            EndFrame();
            RunTimersDue();
        }
    }
    // Outside the guard's scope, because SetAlarm does nothing while `running` is set.
    SetAlarm();
}

void Clock::RunTimersDue() {
    while (!timers.empty() && timers.begin()->first <= now) {
        const auto job = timers.extract(timers.begin()).mapped();
        if (!job->IsPending()) continue;
        // Queued again, or marked as stopped, before the action runs, so the action can stop a
        // repeating job and a one-shot no longer counts as pending. A period that rounds to 0
        // microseconds runs once.
        if (job->period > 0us) {
            timers.emplace(now + job->period, job);
        } else {
            job->stopped = true;
        }
        Guarded([&] { job->action(0); });
    }
}

void Clock::RunPhase(Phase phase, float dt) {
    auto& jobs = phases[static_cast<int>(phase)];
    // By index, and only those that were there at the start: a callback may add more.
    for (std::size_t i = 0, count = jobs.size(); i < count; ++i) {
        const auto job = jobs[i];
        if (job->IsPending() && job->owner->IsTicking()) Guarded([&] { job->action(dt); });
    }
    // Released only after the list is in order again, since releasing a callback can schedule another.
    std::vector<std::shared_ptr<Job>> ended;
    std::erase_if(jobs, [&](const auto& job) {
        if (!job->IsPending()) ended.push_back(job);
        return !job->IsPending();
    });
}

void Clock::EndFrame() {
    while (!endOfFrame.empty()) {
        const auto action = std::move(endOfFrame.front());
        endOfFrame.pop_front();
        Guarded(action);
    }
}

void Clock::SkipRest() {
    if (mode != Mode::RealTime || running || !resting) return;
    // Catches up with real time but not past the first timer, which still has to run at its own
    // time.
    now = std::max(now, timers.empty() ? RealNow() : std::min(RealNow(), timers.begin()->first));
    lastFrame = now;
    // The next multiple of 20 ms strictly after `now`: 50 gives 60, and 40 gives 60 too.
    nextStep = (now / kStep + 1) * kStep;
}

void Clock::SetAlarm() {
    if (mode != Mode::RealTime || running) return;
    const bool steps = IsTicking(Phase::FixedStep);
    const bool frames = IsTicking(Phase::Frame) || IsTicking(Phase::LateFrame);
    resting = !steps && !frames;

    Time due = endOfFrame.empty() ? now + kLongestSleep : now;
    if (!timers.empty()) due = std::min(due, timers.begin()->first);
    if (steps) due = std::min(due, nextStep);
    if (frames) due = std::min(due, lastFrame + kFramePeriod);
    // An earlier alarm may stay: if it finds nothing due, it just sets the next.
    if (alarmTime && *alarmTime <= due) return;
    alarmTime = due;
    alarm.start(std::chrono::ceil<std::chrono::milliseconds>(std::max(due - RealNow(), Time())));
}

bool Clock::IsTicking(Phase phase) const {
    return std::ranges::any_of(phases[static_cast<int>(phase)],
                               [](const auto& job) { return job->IsPending() && job->owner->IsTicking(); });
}

Clock::Time Clock::RealNow() const { return Time(realTime.nsecsElapsed() / 1000) - realTimeOffset; }

}  // namespace skirmish

#pragma once

#include "platform/core/Clock.h"

namespace skirmish {

/// One scheduled activity of an owner. Starting it again replaces what it was doing, so timers never stack.
///
///     Timer poll{this};
///     poll.Repeat(3, 1.6, [this] { Poll(); });
class Timer {
public:
    explicit Timer(Owner* owner) : owner(*owner) {}
    ~Timer() { Stop(); }
    Q_DISABLE_COPY_MOVE(Timer)

    /// A delay of 0 runs the action after the current handler.
    void Once(double delay, std::function<void()> action) { Repeat(delay, 0, std::move(action)); }

    void Repeat(double firstDelay, double period, std::function<void()> action) {
        Stop();
        job = Clock::Instance().Schedule(owner, firstDelay, period, std::move(action));
    }

    /// Runs on every frame, late frame or fixed step while the owner is ticking.
    void Every(Phase phase, std::function<void(float dt)> action) {
        Stop();
        job = Clock::Instance().Schedule(owner, phase, std::move(action));
    }

    /// Calls `step` on every frame with a fraction that rises evenly to exactly 1, then `done`.
    void Tween(float duration, std::function<void(float)> step, std::function<void()> done = {}) {
        Every(Phase::Frame, [=, this, elapsed = 0.0](float dt) mutable {
            elapsed += dt;
            const bool last = !(elapsed < duration - 1e-5);
            if (last) Stop();
            step(last ? 1 : static_cast<float>(elapsed / duration));
            if (last && done) done();
        });
    }

    void Stop() {
        if (const auto running = job.lock()) running->stopped = true;
    }

    bool IsRunning() const {
        const auto running = job.lock();
        return running && running->IsPending();
    }

private:
    Owner& owner;
    std::weak_ptr<Clock::Job> job;
};

}  // namespace skirmish

/*
 * Ends what is tied to an owner and passes its scheduling to the Clock. Tasks are abandoned at the
 * end of the frame after Expire, or at once in the destructor. Scheduled jobs are not removed
 * here, but stop counting as pending once `alive` is false, and the Clock drops them.
 */
#include "platform/core/Owner.h"

#include "platform/core/Clock.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Task.h"

namespace skirmish {

Owner::~Owner() {
    alive = false;
    for (const auto& task : std::exchange(tasks, {})) {
        if (const auto state = task.lock()) state->Abandon();
    }
}

void Owner::Expire() {
    // Only the first call queues anything; the list is copied, so the destructor still has it.
    if (!std::exchange(alive, false) || tasks.empty()) return;
    // Queued ahead of the release of this owner's memory, which the tasks' locals may still refer to.
    Clock::Instance().AtEndOfFrame([ended = tasks] {
        for (const auto& task : ended) {
            if (const auto state = task.lock()) state->Abandon();
        }
    });
}

void Owner::After(double seconds, std::function<void()> action) {
    // The returned job is not kept, so this one cannot be stopped apart from its owner.
    Clock::Instance().Schedule(*this, seconds, 0, std::move(action));
}

void Owner::EveryFrame(std::function<void(float)> action) {
    Clock::Instance().Schedule(*this, Phase::Frame, std::move(action));
}

void Owner::EveryLateFrame(std::function<void(float)> action) {
    Clock::Instance().Schedule(*this, Phase::LateFrame, std::move(action));
}

void Owner::EveryFixedStep(std::function<void(float)> action) {
    Clock::Instance().Schedule(*this, Phase::FixedStep, std::move(action));
}

void ReportFailure(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return;  // an ordinary end, not a failure
    } catch (const std::exception& error) {
        EngineLog::Write(LogLevel::Error, std::string("unhandled failure: ") + error.what());
    } catch (...) {
        EngineLog::Write(LogLevel::Error, "unhandled failure: unknown");
    }
}

}  // namespace skirmish

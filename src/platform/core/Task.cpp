/*
 * Drives coroutines from start to end through one shared state per task. Begin registers the task
 * with its owner, WaitFor links it to the task it awaits, and Finish or Abandon marks that one
 * done, frees its frame and resumes the awaiter. Delay uses the same path, resolving a Completion
 * from a clock job.
 */
#include "platform/core/Task.h"

#include "platform/core/Clock.h"

namespace skirmish {

TaskState::~TaskState() {
    if (failure && !failureSeen) ReportFailure(failure);
}

void TaskState::Begin(Owner* taskOwner, std::coroutine_handle<> coroutine) {
    if (!taskOwner) taskOwner = &Clock::Instance().RunOwner();
    owner = taskOwner;
    frame = coroutine;
    onStack = true;
    std::erase_if(taskOwner->tasks, [](const auto& task) { return task.expired(); });
    taskOwner->tasks.push_back(weak_from_this());
}

void TaskState::WaitFor(TaskState& other) {
    onStack = false;
    other.awaiter = weak_from_this();
    // The owner went while this task was running.
    if (!owner) Clock::Instance().AtEndOfFrame([self = shared_from_this()] { self->Abandon(); });
}

void TaskState::Finish() {
    done = true;
    if (frame) std::exchange(frame, {}).destroy();
    if (const auto next = awaiter.lock()) next->Resume();
}

void TaskState::Abandon() {
    // A running coroutine's frame must not be destroyed. If its owner goes meanwhile, WaitFor has
    // it abandoned once it next waits.
    if (done || onStack) return;
    done = true;
    failure = std::make_exception_ptr(Cancelled{});
    if (frame) std::exchange(frame, {}).destroy();
    if (const auto next = awaiter.lock()) Clock::Instance().AtEndOfFrame([next] { next->Resume(); });
}

void TaskState::RethrowFailure() {
    failureSeen = true;
    if (failure) std::rethrow_exception(failure);
}

void TaskState::Resume() {
    if (done || !owner) return;
    onStack = true;
    frame.resume();
}

Task<> Delay(double seconds) {
    const Completion<> elapsed;
    auto& clock = Clock::Instance();
    clock.Schedule(clock.RunOwner(), seconds, 0, [elapsed] { elapsed.Resolve(); });
    return elapsed.GetTask();
}

}  // namespace skirmish

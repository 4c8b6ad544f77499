#pragma once

#include <concepts>
#include <coroutine>
#include <optional>
#include <variant>

#include "platform/core/Owner.h"

namespace skirmish {

/// Ends a task whose awaited work will never finish. It is no std::exception, and it is not logged.
struct Cancelled {};

/// What a task, its awaiter and its owner share. Part of the machinery; use Task and Completion.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    ~TaskState();

    void Begin(Owner* taskOwner, std::coroutine_handle<> coroutine);
    void WaitFor(TaskState& other);
    /// Frees the coroutine, if any, and resumes the awaiter.
    void Finish();
    /// Ends it without a result; the awaiter gets Cancelled at the end of the frame.
    void Abandon();
    void RethrowFailure();

    bool done = false;
    std::exception_ptr failure;

private:
    void Resume();

    Weak<Owner> owner;
    std::coroutine_handle<> frame;
    std::weak_ptr<TaskState> awaiter;
    bool onStack = false;
    bool failureSeen = false;
};

namespace detail {

template <class T>
struct ValueState : TaskState {
    std::optional<std::conditional_t<std::is_void_v<T>, std::monostate, T>> value;
};

template <class T>
struct Returns {
    std::shared_ptr<ValueState<T>> state = std::make_shared<ValueState<T>>();
    void return_value(T value) { state->value.emplace(std::move(value)); }
};

template <>
struct Returns<void> {
    std::shared_ptr<ValueState<void>> state = std::make_shared<ValueState<void>>();
    void return_void() {}
};

}  // namespace detail

/// A coroutine that starts at once, runs on the main thread and may be awaited once or simply dropped.
///
/// A member function of an Owner belongs to that owner and never resumes once the owner is gone. Any other task
/// belongs to the run. A task goes on when only its awaiter is gone, which is how a panel can await the scene switch
/// that destroys it. A failure passes to the awaiter, or is logged when there is none.
///
/// Take parameters by value, and do not write a capturing lambda as a coroutine: neither survives the first wait.
template <class T = void>
class Task {
public:
    struct promise_type : detail::Returns<T> {
        promise_type() = default;
        template <std::derived_from<Owner> Self, class... Arguments>
        explicit promise_type(Self& self, Arguments&...) : owner(const_cast<std::remove_const_t<Self>*>(&self)) {}

        Task get_return_object() {
            this->state->Begin(owner, std::coroutine_handle<promise_type>::from_promise(*this));
            return Task(this->state);
        }

        std::suspend_never initial_suspend() noexcept { return {}; }
        void unhandled_exception() { this->state->failure = std::current_exception(); }

        auto final_suspend() noexcept {
            struct Final : std::suspend_always {
                void await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    const auto state = self.promise().state;
                    state->Finish();
                }
            };
            return Final{};
        }

        Owner* owner = nullptr;
    };

    bool IsDone() const { return state->done; }

    bool await_ready() const { return state->done; }

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> awaiter) const {
        awaiter.promise().state->WaitFor(*state);
    }

    T await_resume() const {
        state->RethrowFailure();
        if constexpr (!std::is_void_v<T>) return std::move(*state->value);
    }

private:
    template <class>
    friend class Completion;

    explicit Task(std::shared_ptr<detail::ValueState<T>> state) : state(std::move(state)) {}

    std::shared_ptr<detail::ValueState<T>> state;
};

/// Turns a callback into something to await. Copies share one result, and the first answer counts.
/// When the last copy goes without an answer, the awaiter is cancelled.
template <class T = void>
class Completion {
public:
    Task<T> GetTask() const { return Task<T>(source->state); }

    /// Resumes the awaiter before it returns.
    template <class... Value>
    void Resolve(Value&&... value) const {
        const auto state = source->state;
        if (state->done) return;
        state->value.emplace(std::forward<Value>(value)...);
        state->Finish();
    }

    void Fail(std::exception_ptr failure) const {
        const auto state = source->state;
        if (state->done) return;
        state->failure = std::move(failure);
        state->Finish();
    }

private:
    struct Source {
        std::shared_ptr<detail::ValueState<T>> state = std::make_shared<detail::ValueState<T>>();
        ~Source() { state->Abandon(); }
    };

    std::shared_ptr<Source> source = std::make_shared<Source>();
};

/// Waits on the one clock. A delay of 0 resumes after the current handler.
Task<> Delay(double seconds);

}  // namespace skirmish

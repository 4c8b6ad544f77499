#pragma once

#include <QObject>
#include <QPointer>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace skirmish {

class TaskState;

/// Something with a lifetime that timers, tasks, subscriptions and callbacks are tied to. They end with it.
class Owner : public QObject {
public:
    Owner() = default;
    ~Owner() override;

    /// False once it has been destroyed. Its memory lasts to the end of that frame, so code on the stack is safe.
    bool IsAlive() const { return alive; }

    /// Whether its frame, late and fixed-step callbacks run just now. Timers run regardless.
    virtual bool IsTicking() const { return alive; }

    /// Ends everything tied to this owner.
    void Expire();

protected:
    // These last as long as the owner. Use a Timer member for what must be stopped or restarted.
    void After(double seconds, std::function<void()> action);
    void EveryFrame(std::function<void(float dt)> action);
    void EveryLateFrame(std::function<void(float dt)> action);
    void EveryFixedStep(std::function<void(float dt)> action);

private:
    friend class TaskState;

    bool alive = true;
    std::vector<std::weak_ptr<TaskState>> tasks;
};

/// Refers to an Owner without owning it. Gone reads as none, and `->` on none throws instead of crashing.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}
    Weak(T* target) : target(target) {}

    T* Get() const { return *this ? static_cast<T*>(target.data()) : nullptr; }
    explicit operator bool() const { return target && target->IsAlive(); }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }

    T* operator->() const {
        if (!*this) throw std::runtime_error("the object is gone");
        return Get();
    }

private:
    QPointer<Owner> target;
};

/// Logs a failure that nobody else will see.
void ReportFailure(const std::exception_ptr& failure);

/// Runs `action` and logs what it throws, so that nothing unwinds through the event loop.
template <class Action>
void Guarded(Action&& action) {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        ReportFailure(std::current_exception());
    }
}

/// Makes a callback from a member function or a lambda. It does nothing once `owner` is gone, and logs a failure.
template <class T, class Handler>
auto Bind(T* owner, Handler handler) {
    return [weak = Weak<T>(owner), handler = std::move(handler)](auto&&... arguments) {
        if (!weak) return;
        Guarded([&] {
            if constexpr (std::is_member_function_pointer_v<Handler>) {
                (weak.Get()->*handler)(std::forward<decltype(arguments)>(arguments)...);
            } else {
                handler(std::forward<decltype(arguments)>(arguments)...);
            }
        });
    };
}

}  // namespace skirmish

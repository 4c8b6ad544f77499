#pragma once

#include <QObject>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace skirmish {

/// Runs actions from any thread, in order, on the thread that made it. Those still waiting end with it.
///
/// Unlike a queued Qt call it hands over through a standard mutex, which ThreadSanitizer can see.
class Mailbox : public QObject {
public:
    void Post(std::function<void()> action);

private:
    void customEvent(QEvent*) override;

    std::mutex mutex;
    std::deque<std::function<void()>> actions;
};

/// A thread with a Qt event loop, for work that must go on while the main thread is busy.
class WorkerThread {
public:
    WorkerThread();
    /// Runs what has been posted, destroys the children of Context, and waits for the thread.
    ~WorkerThread();
    Q_DISABLE_COPY_MOVE(WorkerThread)

    void Post(std::function<void()> action) { mailbox->Post(std::move(action)); }

    /// The parent for objects that a posted action makes.
    QObject* Context() const { return mailbox; }

private:
    Mailbox* mailbox = nullptr;  // lives on the thread
    std::function<void()> quit;
    std::thread thread;
};

}  // namespace skirmish

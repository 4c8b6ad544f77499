#include "platform/core/WorkerThread.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <future>

#include "platform/core/Owner.h"

namespace skirmish {

void Mailbox::Post(std::function<void()> action) {
    // The event is posted under the lock: once the action has run, this mailbox may be gone.
    const std::lock_guard lock(mutex);
    actions.push_back(std::move(action));
    QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void Mailbox::customEvent(QEvent*) {
    std::unique_lock lock(mutex);
    const auto action = std::move(actions.front());
    actions.pop_front();
    lock.unlock();
    Guarded(action);  // may destroy this mailbox
}

WorkerThread::WorkerThread() {
    std::promise<void> started;
    const auto isStarted = started.get_future();
    thread = std::thread([this, started = std::move(started)]() mutable {
        QEventLoop loop;
        Mailbox inbox;
        mailbox = &inbox;
        quit = [&loop] { loop.quit(); };
        started.set_value();
        loop.exec();
    });
    isStarted.wait();
}

WorkerThread::~WorkerThread() {
    Post(quit);
    thread.join();
}

}  // namespace skirmish

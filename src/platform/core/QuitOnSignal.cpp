#include "platform/core/QuitOnSignal.h"

#include <sys/eventfd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

namespace skirmish {

void QuitOnSignal() {
    // A signal handler may do next to nothing, so it only wakes the event loop.
    static const int wakeUp = eventfd(0, EFD_CLOEXEC);
    auto* notifier = new QSocketNotifier(wakeUp, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, [] { QCoreApplication::exit(0); });
    for (const int number : {SIGTERM, SIGINT}) std::signal(number, [](int) { eventfd_write(wakeUp, 1); });
}

}  // namespace skirmish

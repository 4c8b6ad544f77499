/*
 * Looks up a signal by its text signature and ties it to a relay object that runs the callback;
 * without a sender nothing happens.
 */
#include "platform/controls/SignalRelay.h"

#include <fmt/format.h>

#include <QMetaMethod>

namespace skirmish {

void SignalRelay::Connect(QObject* sender, const char* signature, std::function<void()> callback) {
    if (!sender) return;
    const int index = sender->metaObject()->indexOfSignal(signature);
    if (index < 0) {
        throw std::runtime_error(fmt::format("\"{}\" has no signal {}", sender->objectName().toStdString(), signature));
    }
    // The relay is a child of the sender and is deleted with it.
    connect(sender, sender->metaObject()->method(index), new SignalRelay(sender, std::move(callback)),
            staticMetaObject.method(staticMetaObject.indexOfSlot("Relay()")));
}

}  // namespace skirmish

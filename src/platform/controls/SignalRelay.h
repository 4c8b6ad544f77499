#pragma once

#include <QObject>
#include <functional>

namespace skirmish {

/// Connects a signal that is known only by name, as those of templates are, to a plain callback.
class SignalRelay : public QObject {
    Q_OBJECT

public:
    /// `signature` is such as "clicked()". Throws when `sender` has no such signal.
    static void Connect(QObject* sender, const char* signature, std::function<void()> callback);

private:
    SignalRelay(QObject* sender, std::function<void()> callback) : QObject(sender), callback(std::move(callback)) {}
    Q_SLOT void Relay() { callback(); }

    std::function<void()> callback;
};

}  // namespace skirmish

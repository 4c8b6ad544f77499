#pragma once

#include <QProcess>
#include <QTemporaryDir>
#include <map>

namespace skirmish::venue {

/// A D-Bus daemon of our own, for FakeBluez. It ends with this object, or with this process if that dies.
class PrivateBus {
public:
    /// Listens on `address`, by default a socket in a temporary folder. Throws when the daemon does not start.
    explicit PrivateBus(QString address = {});
    ~PrivateBus();
    Q_DISABLE_COPY_MOVE(PrivateBus)

    const QString& Address() const { return address; }

    /// The variables that make a program's Qt Bluetooth use the bus at that address. It reads them once, at its start.
    static std::map<QString, QString> ClientEnvironment(const QString& address);

private:
    QTemporaryDir folder;
    QString address;
    QProcess daemon;
};

}  // namespace skirmish::venue

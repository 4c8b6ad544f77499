#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <functional>
#include <map>

namespace skirmish::venue {

/// As much of BlueZ's object tree as Qt Bluetooth needs: one adapter, and one device with the gear's characteristic.
class BluezObjects : public QDBusVirtualObject {
public:
    /// They are called on this object's thread.
    struct Events {
        /// Answer with FinishConnect.
        std::function<void(const QDBusMessage& request)> connecting;
        std::function<void(bool on)> notifying;
        std::function<void(const QByteArray& bytes)> written;
    };

    BluezObjects(QDBusConnection bus, const QString& address, const QString& name, Events events);

    void FinishConnect(const QDBusMessage& request, bool inRange);
    void Disconnect();
    void Notify(const QByteArray& bytes);

    QString introspect(const QString&) const override { return {}; }
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override;

private:
    struct Object {
        QString interface;
        QVariantMap properties;
    };

    bool Read(const QDBusMessage& call);
    bool Act(const QDBusMessage& call);
    QVariant ManagedObjects() const;
    void SetNotifying(bool on);
    bool Is(const QString& path, const QString& property) const;
    void Change(const QString& path, const QString& property, const QVariant& value);

    QDBusConnection bus;
    Events events;
    const QString adapter = "/org/bluez/hci0";
    const QString device;
    const QString service = device + "/service0010";
    const QString characteristic = service + "/char0011";
    std::map<QString, Object> objects;
};

}  // namespace skirmish::venue

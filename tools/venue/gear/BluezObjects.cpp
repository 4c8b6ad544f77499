/*
 * Answers D-Bus calls from a table of objects, keyed by path, that looks like BlueZ's tree for one
 * device. Calls that only ask are served by Read straight from the stored properties; the others
 * go to Act, which changes properties or passes the request to the owner through the events. Each
 * change goes through Change, which stores the value and signals it, so that what a client reads
 * and what it is told agree. A connection is the one request answered later, when the owner calls
 * FinishConnect.
 */
#include "venue/gear/BluezObjects.h"

#include <QDBusMetaType>

#include "gear/BleConst.h"

namespace skirmish::venue {
namespace {

using Interfaces = QMap<QString, QVariantMap>;
using ObjectTree = QMap<QDBusObjectPath, Interfaces>;

constexpr auto kFailed = "org.bluez.Error.Failed";
// The standard UUID of the client characteristic configuration descriptor, which belongs to a
// characteristic that can notify.
constexpr auto kConfigurationUuid = "00002902-0000-1000-8000-00805f9b34fb";

QVariant PathValue(const QString& path) { return QVariant::fromValue(QDBusObjectPath(path)); }

}  // namespace

// Colons become underscores because an element of a D-Bus path may hold only letters, digits and
// underscores. The service and characteristic paths are built on the device path by their
// initializers, so the order of these members in the class matters.
BluezObjects::BluezObjects(QDBusConnection bus, const QString& address, const QString& name, Events events)
    : bus(std::move(bus)), events(std::move(events)), device(adapter + "/dev_" + QString(address).replace(':', '_')) {
    // QtDBus can only send these nested maps once their types are registered, so this must come
    // before the first GetManagedObjects.
    qDBusRegisterMetaType<Interfaces>();
    qDBusRegisterMetaType<ObjectTree>();

    objects[adapter] = {"org.bluez.Adapter1",
                        {{"Address", "00:00:00:00:00:01"},
                         {"Name", "stand-in"},
                         {"Alias", "stand-in"},
                         {"Powered", true},
                         {"Discoverable", false},
                         {"Discovering", false}}};
    // The signal strength is made a short on purpose: D-Bus gives it a 16-bit type, and a plain
    // int would go out as 32 bits. The connection flags start false and are switched by
    // FinishConnect and Disconnect.
    objects[device] = {"org.bluez.Device1",
                       {{"Address", address},
                        {"Name", name},
                        {"Alias", name},
                        {"Adapter", PathValue(adapter)},
                        {"RSSI", QVariant::fromValue<short>(-50)},
                        {"UUIDs", QStringList{BleConst::serviceUUID}},
                        {"Connected", false},
                        {"ServicesResolved", false},
                        {"Paired", false}}};
    objects[service] = {"org.bluez.GattService1",
                        {{"UUID", BleConst::serviceUUID}, {"Primary", true}, {"Device", PathValue(device)}}};
    objects[characteristic] = {"org.bluez.GattCharacteristic1",
                               {{"UUID", BleConst::recvUUID},
                                {"Service", PathValue(service)},
                                {"Flags", QStringList{"write", "notify"}},
                                {"Notifying", false},
                                {"Value", QByteArray()}}};
    objects[characteristic + "/desc0013"] = {
        "org.bluez.GattDescriptor1", {{"UUID", kConfigurationUuid}, {"Characteristic", PathValue(characteristic)}}};
}

// Returning false means that nobody took the call, and QtDBus then answers it with an error.
bool BluezObjects::handleMessage(const QDBusMessage& message, const QDBusConnection&) {
    return Read(message) || Act(message);
}

bool BluezObjects::Read(const QDBusMessage& call) {
    const auto object = objects.find(call.path());
    QVariant answer;
    if (call.member() == "GetManagedObjects") {
        answer = ManagedObjects();
    } else if (object != objects.end() && call.member() == "GetAll") {
        answer = object->second.properties;
    } else if (object != objects.end() && call.member() == "Get") {
        // The arguments are the interface and the property. Only the property is looked at, since
        // each object here has a single interface. An unknown property gives an invalid value and
        // leaves the call unanswered by Read.
        const QVariant value = object->second.properties.value(call.arguments().value(1).toString());
        if (value.isValid()) answer = QVariant::fromValue(QDBusVariant(value));
    }
    return answer.isValid() && bus.send(call.createReply(answer));
}

bool BluezObjects::Act(const QDBusMessage& call) {
    const QString method = call.member();
    if (method == "Connect") {
        // No reply is sent yet: the caller keeps waiting until FinishConnect gets this same
        // message back.
        events.connecting(call);
        return true;
    }
    // Stands after Connect and before the other methods, so that writing or subscribing without a
    // connection fails and never reaches the events.
    if (call.path() == characteristic && !Is(device, "Connected")) {
        return bus.send(call.createErrorReply(kFailed, "Not connected"));
    }

    if (method == "StartDiscovery" || method == "StopDiscovery") {
        Change(adapter, "Discovering", method == "StartDiscovery");
    } else if (method == "StartNotify" || method == "StopNotify") {
        SetNotifying(method == "StartNotify");
    } else if (method == "WriteValue") {
        events.written(call.arguments().value(0).toByteArray());
    } else if (method == "Disconnect") {
        Disconnect();
    } else if (method != "SetDiscoveryFilter") {
        return false;
    }
    return bus.send(call.createReply());
}

void BluezObjects::FinishConnect(const QDBusMessage& request, bool inRange) {
    if (!inRange) {
        bus.send(request.createErrorReply(kFailed, "The device does not answer"));
        return;
    }
    // The caller learns of the connection first, then gets its reply, and only afterwards hears
    // that the services are resolved. A device out of range leaves all properties as they were.
    Change(device, "Connected", true);
    bus.send(request.createReply());
    Change(device, "ServicesResolved", true);
}

void BluezObjects::Disconnect() {
    // A second call, such as a drop after the client has already disconnected, sends no signals
    // and no event.
    if (!Is(device, "Connected")) return;
    // Undoes the connection in reverse order, and tells the owner through the event that
    // notifications have stopped.
    SetNotifying(false);
    Change(device, "ServicesResolved", false);
    Change(device, "Connected", false);
}

void BluezObjects::Notify(const QByteArray& bytes) {
    // A new value reaches the subscriber as a property change. Whatever arrives after
    // notifications were switched off is dropped here.
    if (Is(characteristic, "Notifying")) Change(characteristic, "Value", bytes);
}

void BluezObjects::SetNotifying(bool on) {
    Change(characteristic, "Notifying", on);
    events.notifying(on);
}

QVariant BluezObjects::ManagedObjects() const {
    ObjectTree tree;
    for (const auto& [path, object] : objects) tree[QDBusObjectPath(path)][object.interface] = object.properties;
    return QVariant::fromValue(tree);
}

// The path must exist, as at throws otherwise; a missing property reads as false.
bool BluezObjects::Is(const QString& path, const QString& property) const {
    return objects.at(path).properties.value(property).toBool();
}

void BluezObjects::Change(const QString& path, const QString& property, const QVariant& value) {
    Object& object = objects.at(path);
    // Stored before the signal goes out, so that a client that reads back on hearing it finds the
    // new value. The signal is sent even when the value is unchanged, without which two equal
    // notifications in a row would arrive as one.
    object.properties[property] = value;
    bus.send(QDBusMessage::createSignal(path, "org.freedesktop.DBus.Properties", "PropertiesChanged")
             << object.interface << QVariantMap{{property, value}} << QStringList());
}

}  // namespace skirmish::venue

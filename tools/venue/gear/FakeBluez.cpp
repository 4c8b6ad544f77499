#include "venue/gear/FakeBluez.h"

#include "platform/core/Text.h"
#include "platform/devices/bluetooth/BleBytes.h"
#include "venue/gear/BluezObjects.h"

namespace skirmish::venue {
namespace {

constexpr auto kConnectionName = "fake-bluez";
constexpr auto kServiceName = "org.bluez";

/// Runs the action on the target's thread, unless the target is gone by then.
void Post(QObject* target, std::function<void()> action) {
    QMetaObject::invokeMethod(target, std::move(action), Qt::QueuedConnection);
}

}  // namespace

FakeBluez::FakeBluez(StandInGear& standIn, const QString& busAddress) : gear(standIn) {
    BluezObjects::Events events;
    // Takes two hops: the gear's silent flag is read on this object's thread, and the answer is
    // sent on the bus thread. A silent gear counts as out of range.
    events.connecting = [this](const QDBusMessage& request) {
        Post(this, [this, request] {
            Post(objects.get(), [this, request, inRange = !gear.silent] { objects->FinishConnect(request, inRange); });
        });
    };
    events.notifying = [this](bool on) { Post(this, [this, on] { OnNotifying(on); }); };
    events.written = [this](const QByteArray& bytes) { Post(this, [this, bytes] { gear.Write(AsBytes(bytes)); }); };

    auto bus = QDBusConnection::connectToBus(busAddress, kConnectionName);
    objects = std::make_unique<BluezObjects>(bus, ToQt(gear.address), ToQt(gear.name), std::move(events));
    // One handler serves all paths below the root. It is registered before the name is taken, so
    // whoever sees the name finds the objects.
    if (!bus.registerVirtualObject("/", objects.get(), QDBusConnection::SubPath) ||
        !bus.registerService(kServiceName)) {
        // The destructor does not run when the constructor throws, so the connection is closed
        // here.
        QDBusConnection::disconnectFromBus(kConnectionName);
        throw std::runtime_error("cannot stand in for BlueZ on " + busAddress.toStdString());
    }
    objects->moveToThread(&busThread);
    busThread.start();
}

FakeBluez::~FakeBluez() {
    // The listener refers to this object and has to go first. The thread must have ended before
    // the members are destroyed, since it may still be running their actions.
    gear.SetListener({});
    QDBusConnection bus(kConnectionName);
    bus.unregisterService(kServiceName);
    bus.unregisterObject("/", QDBusConnection::UnregisterTree);
    busThread.quit();
    busThread.wait();
    QDBusConnection::disconnectFromBus(kConnectionName);
}

void FakeBluez::Drop() {
    // The tree reports the end of notifications back through its event, and that removes the
    // gear's listener.
    Post(objects.get(), [this] { objects->Disconnect(); });
}

void FakeBluez::OnNotifying(bool on) {
    if (!on) return gear.SetListener({});
    gear.SetListener([this](const GearFrame::Bytes& notification) {
        Post(objects.get(), [this, bytes = ToByteArray(notification)] { objects->Notify(bytes); });
    });
}

}  // namespace skirmish::venue

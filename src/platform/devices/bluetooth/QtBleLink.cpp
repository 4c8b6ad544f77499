/*
 * Carries one connection through its phases, from New by way of Connecting and Up to Closing and
 * Ended. Once connected it discovers the services, then the characteristics of each, and reports
 * them as they turn up. Requests are accepted only for a service whose discovery is complete, and
 * their callbacks wait in that service's slots until Qt confirms. Lost links, failed attempts and
 * requested closes all meet in End, which reports the outcome and schedules the object's deletion.
 */
#include "platform/devices/bluetooth/QtBleLink.h"

#include "platform/core/EngineLog.h"
#include "platform/devices/bluetooth/BleBytes.h"

namespace skirmish {
namespace {

// The slot is emptied before the call, so the callback can make a new request that fills it again.
void CallOnce(BleCentral::Done& slot) {
    if (const auto done = std::exchange(slot, {})) done();
}

}  // namespace

QtBleLink::QtBleLink(const QBluetoothDeviceInfo& device, QObject* parent)
    : QObject(parent), controller(QLowEnergyController::createCentral(device, this)) {
    connect(controller, &QLowEnergyController::connected, this, &QtBleLink::OnConnected);
    connect(controller, &QLowEnergyController::discoveryFinished, this, [this] {
        for (const auto& uuid : controller->services()) AddService(uuid);
    });
    // Queued, so that no callback runs inside the request that caused it.
    connect(controller, &QLowEnergyController::errorOccurred, this, &QtBleLink::OnControllerError,
            Qt::QueuedConnection);
    connect(
        controller, &QLowEnergyController::stateChanged, this,
        [this](QLowEnergyController::ControllerState state) {
            if (state == QLowEnergyController::UnconnectedState) End();
        },
        Qt::QueuedConnection);
}

QtBleLink::~QtBleLink() {
    // The controller disconnects as it goes, and what it emits then must not reach this half-destroyed object.
    for (const auto& [uuid, service] : services) service.object->disconnect(this);
    controller->disconnect(this);
    // Deleted here, while the members still exist, and not left to the QObject base, which would
    // delete its children after they are gone.
    delete controller;
}

void QtBleLink::Open(BleCentral::LinkEvents newEvents) {
    events = std::move(newEvents);
    if (phase == Phase::New) {
        phase = Phase::Connecting;
        controller->connectToDevice();
    } else if (IsUp()) {
        // The link may drop or be closed before the timer fires, hence the second check. While
        // still connecting, nothing is needed here: OnConnected will use the new events.
        QTimer::singleShot(0, this, [this] {
            if (IsUp()) events.connected();
        });
    }
}

void QtBleLink::Close(BleCentral::Done done) {
    if (done) closeWaiters.push_back(std::move(done));
    // During a close that is under way, a further caller only joins the waiters.
    if (IsClosing() || HasEnded()) return;
    phase = Phase::Closing;
    controller->disconnectFromDevice();
    // An attempt has no link whose end would be reported.
    if (!wasUp) QTimer::singleShot(0, this, &QtBleLink::End);
}

void QtBleLink::OnConnected() {
    // Close may have been called while the attempt was succeeding, and that late success must not
    // revive the link.
    if (!IsConnecting()) return;
    phase = Phase::Up;
    wasUp = true;
    // The longest notification has 49 bytes. On Android Qt asks for the largest MTU as part of this discovery, and
    // BlueZ does so by itself.
    controller->discoverServices();
    events.connected();
}

void QtBleLink::OnControllerError() {
    EngineLog::Write(LogLevel::Warning, "bluetooth link: " + controller->errorString().toStdString());
    if (controller->state() == QLowEnergyController::UnconnectedState) {
        End();
    } else {
        Close({});
    }
}

void QtBleLink::AddService(const QBluetoothUuid& uuid) {
    // Checked for each service, since a `serviceFound` callback for the one before may have closed
    // the link.
    QLowEnergyService* object = IsUp() ? controller->createServiceObject(uuid, this) : nullptr;
    if (!object) return;
    // The handlers below keep this reference. It stays valid because map nodes do not move and no
    // entry is erased while the link lives.
    Service& service = services[uuid];
    service.object = object;

    connect(object, &QLowEnergyService::stateChanged, this, [this, object](QLowEnergyService::ServiceState state) {
        if (state == QLowEnergyService::RemoteServiceDiscovered) ReportCharacteristics(*object);
    });
    connect(object, &QLowEnergyService::characteristicChanged, this,
            [&service](const QLowEnergyCharacteristic& characteristic, const QByteArray& value) {
                // Calls a copy, so that a receiver can unsubscribe itself while it runs. A
                // characteristic without a receiver yields an empty function and is ignored.
                if (const auto received = service.receivers[characteristic.uuid()]) received(AsBytes(value));
            });
    connect(object, &QLowEnergyService::characteristicWritten, this, [&service] { CallOnce(service.written); });
    connect(object, &QLowEnergyService::descriptorWritten, this, [&service] { CallOnce(service.configured); });
    connect(object, &QLowEnergyService::errorOccurred, this, &QtBleLink::OnServiceError);

    events.serviceFound(UuidText(uuid));
    // Started after `serviceFound`, so a service is reported before its characteristics. Their
    // values are not read.
    object->discoverDetails(QLowEnergyService::SkipValueDiscovery);
}

void QtBleLink::ReportCharacteristics(const QLowEnergyService& service) const {
    for (const auto& characteristic : service.characteristics()) {
        if (IsUp()) events.characteristicFound(UuidText(service.serviceUuid()), UuidText(characteristic.uuid()));
    }
}

void QtBleLink::OnServiceError(QLowEnergyService::ServiceError error) {
    if (!IsUp()) return;
    EngineLog::Write(LogLevel::Warning, fmt::format("bluetooth service error {}", static_cast<int>(error)));
    // A link without notifications would look sound and stay deaf.
    if (error == QLowEnergyService::DescriptorWriteError) Close({});
}

// Gives null until the service's details are discovered. A request made from `serviceFound` is
// therefore dropped, while one made from `characteristicFound` goes through.
QtBleLink::Service* QtBleLink::FindService(const BleCentral::Characteristic& target) {
    const auto found = services.find(ToUuid(target.service));
    if (!IsUp() || found == services.end()) return nullptr;
    return found->second.object->state() == QLowEnergyService::RemoteServiceDiscovered ? &found->second : nullptr;
}

void QtBleLink::SetNotifying(const BleCentral::Characteristic& target, BleCentral::Done done,
                             BleCentral::Received received) {
    Service* service = FindService(target);
    if (!service) return;
    const auto characteristic = service->object->characteristic(ToUuid(target.uuid));
    const auto& value =
        received ? QLowEnergyCharacteristic::CCCDEnableNotification : QLowEnergyCharacteristic::CCCDDisable;
    service->configured = std::move(done);
    // Stored before the write, so the first notification already has its receiver. When turning
    // off, the empty receiver silences whatever arrives before the peripheral confirms.
    service->receivers[characteristic.uuid()] = std::move(received);
    service->object->writeDescriptor(characteristic.clientCharacteristicConfiguration(), value);
}

void QtBleLink::Write(const BleCentral::Characteristic& target, BleCentral::Bytes bytes, BleCentral::Done done) {
    Service* service = FindService(target);
    if (!service) return;
    service->written = std::move(done);
    // The bytes are copied, so the caller's span need only last for this call. The default write
    // mode asks for a response, which is what leads to `characteristicWritten`.
    service->object->writeCharacteristic(service->object->characteristic(ToUuid(target.uuid)), ToByteArray(bytes));
}

void QtBleLink::End() {
    // Several paths can lead here for the same ending: closing an attempt may bring both the timer
    // and the state change. Only the first call acts.
    if (std::exchange(phase, Phase::Ended) == Phase::Ended) return;
    deleteLater();
    // The phase is already Ended, so a Connect made from these callbacks gets a fresh link. An
    // attempt that never came up skips `disconnected` and runs only its waiters.
    if (wasUp) events.disconnected();
    for (const auto& done : std::exchange(closeWaiters, {})) done();
}

}  // namespace skirmish

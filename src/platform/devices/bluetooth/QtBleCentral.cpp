/*
 * Implements the Bluetooth central on Qt by pairing one discovery agent with one link object per
 * address. A scan remembers the device record of each matching peripheral, and a later connection
 * attempt starts from that record. Subscriptions and writes are passed to the address's live link
 * and dropped without a callback when there is none. Links delete themselves when they end, so the
 * central holds them through guarded pointers.
 */
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothLocalDevice>
#include <QPointer>
#include <QTimer>
#include <set>

#include "platform/core/Devices.h"
#include "platform/devices/bluetooth/BleBytes.h"
#include "platform/devices/bluetooth/QtBleLink.h"
#include "platform/devices/host/HostActivity.h"

namespace skirmish {
namespace {

/// Only a connection stops a scan, so one that finds nothing must not drain the battery all day.
constexpr int kScanMilliseconds = 120'000;

// Runs as a task of the run, not of the central. The adapter is looked at only after permission is
// granted, and exactly one of the two callbacks is called.
Task<> CheckAdapter(BleCentral::Done ready, BleCentral::Failed failed) {
    if (!co_await Devices::Get<HostActivity>().RequestPermission(Permission::Bluetooth)) {
        failed("Bluetooth is not allowed");
    } else if (QBluetoothLocalDevice::allDevices().isEmpty()) {
        failed("no Bluetooth adapter");
    } else if (QBluetoothLocalDevice().hostMode() == QBluetoothLocalDevice::HostPoweredOff) {
        failed("Bluetooth is turned off");
    } else {
        ready();
    }
}

/// The central on Qt Bluetooth.
class QtBleCentral : public QObject, public BleCentral {
public:
    ~QtBleCentral() override { StopScan(); }

    void Initialize(Done ready, Failed failed) override { CheckAdapter(std::move(ready), std::move(failed)); }

    void Scan(const std::string& service, ScanEvents events) override {
        StopScan();
        wantedService = ToUuid(service);
        scanEvents = std::move(events);
        // Peripherals found by an earlier scan are reported anew, while their records in
        // `discovered` stay usable for Connect.
        reported.clear();

        agent = new QBluetoothDeviceDiscoveryAgent(this);
        agent->setLowEnergyDiscoveryTimeout(kScanMilliseconds);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceDiscovered, this, &QtBleCentral::OnDiscovered);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::deviceUpdated, this, &QtBleCentral::OnDiscovered);
        connect(agent, &QBluetoothDeviceDiscoveryAgent::errorOccurred, this,
                [this] { scanEvents.failed(agent->errorString().toStdString()); });
        agent->start(QBluetoothDeviceDiscoveryAgent::LowEnergyMethod);
    }

    void StopScan() override {
        if (!agent) return;
        // Disconnecting first keeps signals of the stopping agent away from the events of the next
        // scan. Deletion is deferred because a scan callback, running inside the agent's own
        // signal, may call this.
        agent->disconnect(this);
        agent->stop();
        std::exchange(agent, nullptr)->deleteLater();
    }

    void Connect(const std::string& address, LinkEvents events) override {
        for (const auto& [other, link] : links) {
            // Close never ends a link within the call, so `links` does not change under this loop.
            if (other != address && link && link->IsConnecting()) link->Close({});
        }
        QtBleLink* link = FindLink(address);
        // A closing link cannot be reopened. Its waiter runs once the link counts as ended, so the
        // repeated call finds no link and makes a new one.
        if (link && link->IsClosing()) return link->Close([=, this] { Connect(address, events); });
        if (!link) links[address] = link = new QtBleLink(DeviceInfo(address), this);
        link->Open(std::move(events));
    }

    void Disconnect(const std::string& address, Done done) override {
        if (QtBleLink* link = FindLink(address)) return link->Close(std::move(done));
        // Deferred, so that `done` does not run inside the call here either.
        QTimer::singleShot(0, this, std::move(done));
    }

    void Subscribe(const Characteristic& target, Done done, Received received) override {
        if (auto* link = FindLink(target.address)) link->SetNotifying(target, std::move(done), std::move(received));
    }

    void Unsubscribe(const Characteristic& target, Done done) override { Subscribe(target, std::move(done), {}); }

    void Write(const Characteristic& target, Bytes bytes, Done done) override {
        if (auto* link = FindLink(target.address)) link->Write(target, bytes, std::move(done));
    }

private:
    void OnDiscovered(const QBluetoothDeviceInfo& device) {
        // The agent is not told which service is wanted, so the filter is applied here.
        if (!device.serviceUuids().contains(wantedService)) return;
        const auto address = device.address().toString().toStdString();
        const auto name = device.name().isEmpty() ? kNoName : device.name().toStdString();
        discovered[address] = device;
        // A device first seen without a name is found as "No Name", and found again when an update
        // brings its name. Further updates with the same name are silent here but still reach
        // `advertised`.
        if (reported.emplace(address, name).second) scanEvents.found(address, name);
        // The loop yields only the values; the manufacturer ids that key them are not passed on.
        for (const QByteArray& data : device.manufacturerData()) {
            scanEvents.advertised(address, name, device.rssi(), AsBytes(data));
        }
    }

    QBluetoothDeviceInfo DeviceInfo(const std::string& address) const {
        const auto found = discovered.find(address);
        // An address that no scan has seen still gets a record, made from the address alone.
        return found != discovered.end() ? found->second
                                         : QBluetoothDeviceInfo(QBluetoothAddress(ToQt(address)), {}, 0);
    }

    QtBleLink* FindLink(const std::string& address) const {
        const auto found = links.find(address);
        // An ended link may linger until its deferred deletion, and counts as absent. A closing
        // one is still returned.
        return found != links.end() && found->second && !found->second->HasEnded() ? found->second.data() : nullptr;
    }

    QBluetoothDeviceDiscoveryAgent* agent = nullptr;
    QBluetoothUuid wantedService;
    ScanEvents scanEvents;
    std::set<std::pair<std::string, std::string>> reported;
    std::map<std::string, QBluetoothDeviceInfo> discovered;
    std::map<std::string, QPointer<QtBleLink>> links;
};

}  // namespace

std::unique_ptr<BleCentral> BleCentral::CreateDefault() { return std::make_unique<QtBleCentral>(); }

}  // namespace skirmish

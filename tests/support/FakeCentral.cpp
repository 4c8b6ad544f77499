/*
 * Answers scans, connections, subscriptions and writes for gear in the same process, with
 * callbacks queued through After so that they run from the clock and not inside the request. One
 * map holds the gear in range, the other the callbacks of each connected address. Subscribing and
 * writing need a connection and the one characteristic that Reach accepts. A request that cannot
 * be met gets no answer at all, so the caller has to run its own timeout.
 */
#include "support/FakeCentral.h"

#include "gear/BleConst.h"

namespace skirmish {

FakeCentral::~FakeCentral() {
    // The gear can outlive this central, and its listener captures `this`, so every linked gear
    // must let go of it.
    for (const auto& [address, link] : links) {
        if (const auto& gear = inRange[address]) gear->SetListener({});
    }
}

void FakeCentral::Add(StandInGear& gear) {
    inRange[gear.address] = &gear;
    if (IsScanning()) Advertise(gear.address, gear.name);
}

void FakeCentral::Advertise(const std::string& address, const std::string& name) {
    After(0, [=, this] {
        // The scan is looked up when the job runs, so an advertisement queued before StopScan is
        // lost. The copy keeps the callback alive if it stops the scan itself.
        if (const auto found = scan.found) found(address, name);
    });
}

void FakeCentral::Drop(const std::string& address) {
    // The link leaves the map before its callback runs, so the callback already sees it as down
    // and may connect again. A second Drop does nothing.
    const auto link = links.extract(address);
    if (!link) return;
    if (const auto& gear = inRange[address]) gear->SetListener({});
    link.mapped().disconnected();
}

// Answers within the call, without After.
void FakeCentral::Initialize(Done ready, Failed failed) { failure.empty() ? ready() : failed(failure); }

void FakeCentral::Scan(const std::string& service, ScanEvents events) {
    scan = std::move(events);
    for (const auto& [address, gear] : inRange) {
        if (gear && !gear->silent && service == BleConst::serviceUUID) Advertise(address, gear->name);
    }
}

void FakeCentral::Connect(const std::string& address, LinkEvents events) {
    After(0, [=, this] {
        const auto& gear = inRange[address];
        if (!gear || gear->silent) return;
        // A repeated Connect replaces the callbacks and hears `connected` again, but the services
        // are announced only for a new link.
        const bool isNew = links.insert_or_assign(address, events).second;
        events.connected();
        if (!isNew) return;
        events.serviceFound(BleConst::serviceUUID);
        // Reach does not accept this one, so a client that simply takes the first characteristic
        // gets no answers.
        events.characteristicFound(BleConst::serviceUUID, "0000ffe2-0000-1000-8000-00805f9b34fb");
        events.characteristicFound(BleConst::serviceUUID, BleConst::recvUUID);
    });
}

void FakeCentral::Disconnect(const std::string& address, Done done) {
    After(disconnectDelay, [=, this] {
        // `disconnected` comes before `done`, and `done` comes even if the link was already gone.
        Drop(address);
        done();
    });
}

void FakeCentral::Subscribe(const Characteristic& target, Done done, Received received) {
    StandInGear* gear = Reach(target);
    if (!gear) return;
    // The inner lambda copies the bytes, since the reference ends with the gear's call.
    gear->SetListener([this, received](const GearFrame::Bytes& bytes) { After(0, [=] { received(bytes); }); });
    After(0, std::move(done));
}

void FakeCentral::Unsubscribe(const Characteristic& target, Done done) {
    StandInGear* gear = Reach(target);
    if (!gear) return;
    gear->SetListener({});
    After(0, std::move(done));
}

void FakeCentral::Write(const Characteristic& target, Bytes bytes, Done done) {
    StandInGear* gear = Reach(target);
    if (!gear) return;
    // The confirmation is queued before the gear sees the bytes, ahead of any answer it sends
    // while handling them.
    if (confirmsWrites) After(0, std::move(done));
    gear->Write(bytes);
}

// Null without a link, for another characteristic, or when the gear no longer exists.
venue::StandInGear* FakeCentral::Reach(const Characteristic& target) {
    const bool exists = target.service == BleConst::serviceUUID && target.uuid == BleConst::recvUUID;
    return exists && IsConnected(target.address) ? inRange[target.address].Get() : nullptr;
}

}  // namespace skirmish

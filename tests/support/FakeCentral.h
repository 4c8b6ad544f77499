#pragma once

#include <map>
#include <set>
#include <vector>

#include "platform/devices/bluetooth/BleCentral.h"
#include "venue/gear/StandInGear.h"

namespace skirmish {

/// A Bluetooth central with stand-in gear in range. Like the real one it answers after the current handler.
class FakeCentral : public Owner, public BleCentral {
public:
    using StandInGear = venue::StandInGear;

    explicit FakeCentral(StandInGear& gear) { Add(gear); }
    ~FakeCentral() override;

    /// Puts more gear in range.
    void Add(StandInGear& gear);
    /// One advertisement, heard while a scan runs. Repeats are not filtered.
    void Advertise(const std::string& address, const std::string& name);
    /// The link goes down by itself.
    void Drop(const std::string& address);

    bool IsScanning() const { return static_cast<bool>(scan.found); }
    bool IsConnected(const std::string& address) const { return links.contains(address); }

    void Initialize(Done ready, Failed failed) override;
    void Scan(const std::string& service, ScanEvents events) override;
    void StopScan() override { scan = {}; }
    void Connect(const std::string& address, LinkEvents events) override;
    void Disconnect(const std::string& address, Done done) override;
    void Subscribe(const Characteristic& target, Done done, Received received) override;
    void Unsubscribe(const Characteristic& target, Done done) override;
    void Write(const Characteristic& target, Bytes bytes, Done done) override;

    /// When not empty, initialising fails with this text.
    std::string failure;
    /// When false, writes reach the gear but are never confirmed.
    bool confirmsWrites = true;
    /// Seconds that a requested disconnection takes.
    double disconnectDelay = 0;

private:
    StandInGear* Reach(const Characteristic& target);

    std::map<std::string, Weak<StandInGear>> inRange;
    std::map<std::string, LinkEvents> links;
    ScanEvents scan;
};

}  // namespace skirmish

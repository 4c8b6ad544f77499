#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

namespace skirmish {

/// The phone's Bluetooth LE central. Callbacks run on the main thread, one at a time.
///
/// A connection attempt, subscription or write that fails never calls back; the caller keeps its own time.
/// Identifiers are in their full form, in lower case.
class BleCentral {
public:
    using Bytes = std::span<const std::uint8_t>;
    using Done = std::function<void()>;
    using Failed = std::function<void(const std::string& text)>;
    using Received = std::function<void(Bytes)>;

    /// The name of a peripheral that advertises none.
    static constexpr auto kNoName = "No Name";

    struct ScanEvents {
        /// Once for each pair of address and name since the scan began.
        std::function<void(const std::string& address, const std::string& name)> found;
        /// For advertisements that carry manufacturer data.
        std::function<void(const std::string& address, const std::string& name, int rssi, Bytes data)> advertised;
        Failed failed;
    };

    struct LinkEvents {
        Done connected;
        std::function<void(const std::string& service)> serviceFound;
        std::function<void(const std::string& service, const std::string& characteristic)> characteristicFound;
        /// Whenever the link ends after having been up, asked for or not.
        Done disconnected;
    };

    struct Characteristic {
        std::string address;
        std::string service;
        std::string uuid;
    };

    static std::unique_ptr<BleCentral> CreateDefault();
    virtual ~BleCentral() = default;

    virtual void Initialize(Done ready, Failed failed) = 0;

    /// Looks for peripherals that offer the service. It replaces a running scan.
    virtual void Scan(const std::string& service, ScanEvents events) = 0;
    virtual void StopScan() = 0;

    /// Gives up attempts on other peripherals. A link that is up already reports `connected` again.
    virtual void Connect(const std::string& address, LinkEvents events) = 0;
    /// The link's `disconnected` runs before `done`.
    virtual void Disconnect(const std::string& address, Done done) = 0;

    virtual void Subscribe(const Characteristic& target, Done done, Received received) = 0;
    virtual void Unsubscribe(const Characteristic& target, Done done) = 0;
    /// Writes with response.
    virtual void Write(const Characteristic& target, Bytes bytes, Done done) = 0;
};

}  // namespace skirmish

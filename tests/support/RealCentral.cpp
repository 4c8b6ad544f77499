/*
 * Swaps the Bluetooth central for the real one and gives it a private message bus to talk to. The
 * bus address is fixed and exported during static initialisation, and the bus itself starts on the
 * first call and is shared by later ones.
 */
#include "support/RealCentral.h"

#include <unistd.h>

#include <QCoreApplication>

#include "platform/Engine.h"
#include "platform/core/Devices.h"
#include "platform/devices/bluetooth/BleCentral.h"
#include "venue/gear/PrivateBus.h"

namespace skirmish {
namespace {

/// Settled before main, because the first use of any bus fixes the system bus for the whole process.
const QString busAddress = [] {
    // The process id keeps test programs that run side by side off each other's bus.
    const auto address = QString("unix:abstract=skirmish-test-%1").arg(getpid());
    for (const auto& [name, value] : venue::PrivateBus::ClientEnvironment(address)) {
        qputenv(qPrintable(name), value.toUtf8());
    }
    return address;
}();

struct BluezOfTheRun : Owner {
    explicit BluezOfTheRun(venue::StandInGear& gear) : bluez(gear, busAddress) {}
    venue::FakeBluez bluez;
};

}  // namespace

void UseRealCentral() {
    static std::optional<venue::PrivateBus> bus;
    if (!bus) {
        bus.emplace(busAddress);
        // Ends the bus with the Qt application rather than at static destruction.
        qAddPostRoutine([] { bus.reset(); });
    }
    Devices::Remove<BleCentral>();
}

venue::FakeBluez& UseRealCentral(venue::StandInGear& gear) {
    UseRealCentral();
    auto kept = std::make_unique<BluezOfTheRun>(gear);
    // Taken before the move; the object stays where it is on the heap, so the reference holds for
    // as long as the engine keeps it.
    auto& bluez = kept->bluez;
    Engine::Instance().Keep(std::move(kept));
    return bluez;
}

}  // namespace skirmish

#include "venue/gear/PrivateBus.h"

#include <sys/prctl.h>

#include <csignal>

namespace skirmish::venue {

PrivateBus::PrivateBus(QString wantedAddress)
    : address(wantedAddress.isEmpty() ? "unix:path=" + folder.filePath("bus") : std::move(wantedAddress)) {
    daemon.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    daemon.start("dbus-daemon", {"--session", "--nofork", "--nopidfile", "--print-address", "--address=" + address});
    // It prints its address once it listens.
    if (!daemon.waitForReadyRead()) {
        const QString reason = daemon.errorString() + ' ' + daemon.readAllStandardError();
        throw std::runtime_error("dbus-daemon did not start: " + reason.toStdString());
    }
}

PrivateBus::~PrivateBus() {
    daemon.terminate();
    daemon.waitForFinished();
}

std::map<QString, QString> PrivateBus::ClientEnvironment(const QString& address) {
    // Qt would ask the bluetoothd program for its version, and without one go to the kernel and not to the bus.
    return {{"DBUS_SYSTEM_BUS_ADDRESS", address}, {"BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66"}};
}

}  // namespace skirmish::venue

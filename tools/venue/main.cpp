// The stand-in venue as a program: skirmish-venue CLIENT [ARGUMENT...]
//
// It opens the web service, the game server and the gear, then runs the client with "--config" pointing at them and
// Bluetooth on a private bus. It ends with the client, and with the client's exit status.

#include <fmt/format.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryFile>

#include "platform/core/Clock.h"
#include "platform/core/QuitOnSignal.h"
#include "venue/Venue.h"
#include "venue/gear/FakeBluez.h"
#include "venue/gear/PrivateBus.h"

using namespace skirmish;
using namespace skirmish::venue;

namespace {

// Flushing matters when stdout is a pipe or a file, since it is then fully buffered and a line
// could stay unseen for as long as the client runs.
void Say(const std::string& line) {
    fmt::print("venue: {}\n", line);
    std::fflush(stdout);
}

int RunClient(const QStringList& command, const Json& config, const PrivateBus& bus) {
    QTemporaryFile configFile;
    if (!configFile.open()) throw std::runtime_error("cannot write the client's configuration");
    configFile.write(QByteArray::fromStdString(JsonText(config)));
    // Closing writes the text out for the client to read but leaves the file in place. It is
    // removed when configFile goes out of scope, by which time the client has been waited for.
    configFile.close();

    auto environment = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : PrivateBus::ClientEnvironment(bus.Address())) environment.insert(name, value);
    QProcess client;
    client.setProcessEnvironment(environment);
    client.setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(&client, &QProcess::finished, QCoreApplication::quit);
    // The first word is the program and the rest are its arguments, so "client -v" runs as "client
    // -v --config FILE". The list must not be empty, which main checks.
    client.start(command.first(), command.mid(1) << "--config" << configFile.fileName());
    if (!client.waitForStarted()) throw std::runtime_error("cannot start " + command.first().toStdString());

    QuitOnSignal();
    QCoreApplication::exec();
    // The loop can also end while the client still runs. It is then asked to close and given Qt's
    // default wait of 30 seconds; if it has already ended, both calls do nothing.
    client.terminate();
    client.waitForFinished();
    // An exit code counts only after a normal end: a client that returns 3 gives 3, while one that
    // crashed or is still running gives 1.
    return client.state() == QProcess::NotRunning && client.exitStatus() == QProcess::NormalExit ? client.exitCode()
                                                                                                 : 1;
}

// The order of the locals matters, as they are destroyed in reverse. FakeBluez is built from the
// gear and the bus address, and the game's hook holds a reference to the gear, so the gear must
// outlive both.
int Serve(const QStringList& command) {
    const Clock clock(Clock::Mode::RealTime);
    StandInGear gear;
    const PrivateBus bus;
    const FakeBluez bluez(gear, bus.Address());

    constexpr int kHeartbeatSeconds = 5;
    Venue venue;
    venue.web.recording = venue.game.recording = false;
    venue.web.onSms = [](const auto& phone, const auto& code) { Say(fmt::format("SMS code for {}: {}", phone, code)); };
    venue.game.heartbeatSeconds = kHeartbeatSeconds;
    venue.game.options.lively = true;
    venue.game.options.shootAtGear = [&gear](int zone, int shooter) { gear.BeHit(zone, shooter); };

    Say(fmt::format(R"(sign in as "{}" with the password "{}")", kPlayerName, kPassword));
    Say(fmt::format(R"(with the same password, "{}" has no role yet and "{}" may edit maps)", kNewcomerName,
                    kStaffName));
    Say(fmt::format(R"(the gear is "{}"; in a match the joystick walks and a tap on your portrait shoots)", gear.name));
    // This blocks until the client is done, which keeps the services above alive for as long as it
    // needs them.
    return RunClient(command, venue.ClientConfig(), bus);
}

}  // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    if (argc < 2) {
        fmt::print(stderr, "usage: skirmish-venue CLIENT [ARGUMENT...]\n");
        return 2;
    }
    try {
        return Serve(QCoreApplication::arguments().mid(1));
    } catch (const std::exception& failure) {
        fmt::print(stderr, "skirmish-venue: {}\n", failure.what());
        return 1;
    }
}

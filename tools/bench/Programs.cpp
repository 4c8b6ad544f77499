// The rows that are measured from outside, on programs of their own.

#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "framework/resources/GameUtility.h"
#include "platform/core/Text.h"
#include "venue/Grounds.h"
#include "venue/Venue.h"
#include "venue/gear/FakeBluez.h"
#include "venue/gear/PrivateBus.h"

namespace skirmish::bench {
namespace {

constexpr int kLaunches = 9;
constexpr int kMatches = 2;
constexpr int kMatchMilliseconds = 4000;

// The arguments that make bench-client walk from the first screen into a match. Their order is the
// order of the screens, since each step waits until its control is shown. The tab is named by the
// number of kGameType, so the room entered is the one that PeakOfMatch looks up.
const QStringList kWayIntoMatch = {"agreeBtn",
                                   QString("LoginForm/UserName=") + venue::kPlayerName,
                                   QString("LoginForm/Password=") + venue::kPassword,
                                   "LoginForm/Login",
                                   "DeviceBtn",
                                   "DeviceCell/Connect",
                                   "SearchBluetoothPanel/CloseBtn",
                                   "AreaBtn",
                                   "ShopCell/EnterBtn",
                                   QString("Tabs/type%1").arg(static_cast<int>(kGameType)),
                                   "RoomCell/EnterBtn",
                                   "GroupListCell1/JoinBtn",
                                   "MenuPanel/StartBtn"};

// The condition is tested before the deadline, so one that already holds passes at once. The wait
// between tests runs this process's event loop, which the venue and the fake gear need to answer
// the client; a plain sleep would stall both sides. After 60 seconds it throws, and main reports
// the row as not measured.
void WaitUntil(const char* what, const std::function<bool()>& condition) {
    for (const QDeadlineTimer deadline(60'000); !condition(); QTest::qWait(2)) {
        if (deadline.hasExpired()) throw std::runtime_error(fmt::format("waited in vain for {}", what));
    }
}

/// Whether an amber button stands on the display, as on the login screen and on nothing before it.
bool IsButtonOnDisplay() {
    // The floor's field spans x 700 to 1100 and is 64 high, so column 800 of its window crosses it
    // well above the least height of 30.
    constexpr int kColumn = 800;
    constexpr int kLeastHeight = 30;
    const QImage column = QGuiApplication::primaryScreen()->grabWindow(0, kColumn, 0, 1, -1).toImage();
    int amber = 0;
    // Adds one for each pixel of exactly #ffb020, the colour that Floor.cpp gives its field.
    // Blended edges do not count.
    for (int y = 0; y < column.height(); ++y) amber += column.pixel(0, y) == qRgb(0xff, 0xb0, 0x20);
    return amber >= kLeastHeight;
}

/// All that a client needs around it. It lives in this process, so none of it counts as the client's.
struct Surroundings {
    // The body runs once all members below are made, so both the venue and the config path are
    // ready here.
    Surroundings() { GameUtility::SafeWriteAllText(config.toStdString(), JsonText(venue.ClientConfig())); }

    // Members are made in this order and destroyed in reverse. The clock therefore outlives the
    // rest, and the gear and the bus must stay above bluez, which is built from them.
    Clock clock{Clock::Mode::RealTime};
    venue::StandInGear gear;
    venue::PrivateBus bus;
    venue::FakeBluez bluez{gear, bus.Address()};
    venue::Venue venue;
    // The folder is deleted with this object, so a Program that uses it must be declared later and
    // thus be killed first.
    QTemporaryDir folder;
    QString config = folder.filePath("config.json");
    QString dataDir = folder.filePath("data");
};

/// A program from this one's folder. It runs while this object lives.
class Program {
public:
    Program(const Surroundings& around, const QString& name, const QStringList& arguments) {
        auto environment = QProcessEnvironment::systemEnvironment();
        for (const auto& [key, value] : venue::PrivateBus::ClientEnvironment(around.bus.Address())) {
            environment.insert(key, value);
        }
        process.setProcessEnvironment(environment);
        // The program writes straight to this process's own output streams, so there is no pipe
        // that has to be drained.
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        // This returns without a check that the program runs. One that fails to start shows up
        // later, as a wait in vain for its first frame.
        process.start(QCoreApplication::applicationDirPath() + '/' + name, arguments);
    }

    // The kill is only a request, so the wait makes sure that the process is gone before its
    // surroundings are torn down or the next one is measured.
    ~Program() {
        process.kill();
        process.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(Program)

    double PeakMegabytes() const {
        // VmHWM is the kernel's peak of resident memory, in kB: "VmHWM: 204800 kB" gives 200. The
        // entry vanishes with the process, so this must be read while the program runs.
        QFile status(QString("/proc/%1/status").arg(process.processId()));
        if (!status.open(QIODevice::ReadOnly)) throw std::runtime_error("the program has ended");
        return QString(status.readAll()).section("VmHWM:", 1).section("kB", 0, 0).toDouble() / 1024;
    }

private:
    QProcess process;
};

double TimeLaunch(const Surroundings& around, const QString& name, const QStringList& arguments) {
    // The window of the launch before may still be on display, and its button would end this
    // timing at once.
    WaitUntil("an empty display", [] { return !IsButtonOnDisplay(); });
    QElapsedTimer time;
    time.start();
    const Program program(around, name, arguments);
    WaitUntil("the first frame", IsButtonOnDisplay);
    // The time is read before the destructor of program runs, so the kill is not counted. It does
    // include the polling, at least 2 ms between looks.
    return static_cast<double>(time.elapsed());
}

// The picture is written to a file first, because the floor is a separate process and decodes it
// from a path.
double PeakOfFloor() {
    const Surroundings around;
    const QString picture = around.folder.filePath("map.png");
    GameUtility::SafeWriteAllText(picture.toStdString(), venue::Grounds::Picture().toStdString());
    const Program floor(around, "bench-floor", {picture});
    WaitUntil("the first frame", IsButtonOnDisplay);
    return floor.PeakMegabytes();
}

double PeakOfMatch() {
    Surroundings around;
    auto& game = around.venue.game;
    game.options.scriptedPlayers = kFullMatch.players - 1;
    // The scripted players are set before the client starts, one fewer than a full match, as the
    // client's own player takes the last place.
    const Program client(around, "bench-client", QStringList{around.config, around.dataDir} + kWayIntoMatch);
    WaitUntil("the match", [&] { return !game.Received("game.roomHandler.joinGame").empty(); });

    auto& match = *game.GetRoom(kGameType).match;
    auto& player = match.room.Get(match.room.ownerId);
    match.Revive(player);
    Crowd crowd(match, kFullMatch.items);
    Timer steps(&match);
    // The timer's callback uses crowd by reference, so crowd is declared first and outlives it.
    // The steps run only while the event loop does, in the waits below.
    steps.Every(Phase::FixedStep, [&](float) { crowd.Step(kFullMatch.players); });
    QTest::qWait(kMatchMilliseconds);

    // The gun obeys this last push only when the client has worked through all before it.
    WaitUntil("the gun to be unlocked", [&] { return around.gear.state.started && !around.gear.state.locked; });
    // The gun must have been seen unlocked before this, or a lock from earlier would satisfy the
    // next wait at once and the peak would be read too soon.
    match.SetState(player, ROLE_STATE::DEAD);
    WaitUntil("the gun to be locked", [&] { return around.gear.state.locked; });
    return client.PeakMegabytes();
}

}  // namespace

// Floor and subject take turns, so a machine that slows down during the run weighs on both. All
// launches share one data folder, and from the second on the client finds what the launch before
// left there.
Comparison MeasureLaunch() {
    const Surroundings around;
    Comparison times;
    for (int i = 0; i < kLaunches; ++i) {
        times.floor.push_back(TimeLaunch(around, "bench-floor", {}));
        times.subject.push_back(
            TimeLaunch(around, "skirmish", {"--config", around.config, "--data-dir", around.dataDir}));
    }
    return times;
}

// Unlike the launches, each peak is taken in new surroundings, so the client starts with an empty
// data folder each time.
Comparison MeasureMemory() {
    Comparison peaks;
    for (int i = 0; i < kMatches; ++i) {
        peaks.floor.push_back(PeakOfFloor());
        peaks.subject.push_back(PeakOfMatch());
    }
    return peaks;
}

}  // namespace skirmish::bench

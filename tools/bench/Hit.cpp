// The road of a hit, from the central's notification to the server's end of the socket.

#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>

#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include "bench/Bench.h"
#include "bench/Crowd.h"
#include "net/Routes.h"
#include "platform/core/Devices.h"
#include "support/Harness.h"

namespace skirmish::bench {
namespace {

constexpr int kHits = 301;

/// Keeps the subscriber's callback, so that a notification can be handed to it directly.
struct TappedCentral : FakeCentral {
    using FakeCentral::FakeCentral;

    void Subscribe(const Characteristic& target, Done done, Received received) override {
        notify = received;
        FakeCentral::Subscribe(target, std::move(done), std::move(received));
    }

    Received notify;
};

/// This process's accepted socket on that port, set to note when bytes arrive.
int ServerEnd(int port) {
    for (int socket = 0; socket < FD_SETSIZE; ++socket) {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        if (getsockname(socket, generic, &size) != 0 || address.sin_family != AF_INET) continue;
        if (ntohs(address.sin_port) != port || getpeername(socket, generic, &size) != 0) continue;
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_TIMESTAMPNS, &on, sizeof on);
        return socket;
    }
    throw std::runtime_error("there is no link");
}

/// When the kernel took in the bytes that wait in the socket.
std::chrono::system_clock::time_point ArrivalAt(int socket) {
    char byte = 0;
    iovec data{&byte, 1};
    alignas(cmsghdr) std::array<char, CMSG_SPACE(sizeof(timespec))> control{};
    msghdr message{};
    message.msg_iov = &data;
    message.msg_iovlen = 1;
    message.msg_control = control.data();
    message.msg_controllen = control.size();
    if (recvmsg(socket, &message, MSG_PEEK) != 1 || !CMSG_FIRSTHDR(&message)) throw std::runtime_error("no time stamp");
    timespec stamp{};
    std::memcpy(&stamp, CMSG_DATA(CMSG_FIRSTHDR(&message)), sizeof stamp);
    return std::chrono::system_clock::from_time_t(stamp.tv_sec) + std::chrono::nanoseconds(stamp.tv_nsec);
}

/// The event loop does not run and the clock stands still, so a message that waited for a frame would never arrive.
double TimeRelay(const BleCentral::Received& notify, BleCentral::Bytes notification, int serverEnd) {
    QThread::msleep(2);  // a hit finds the threads asleep
    const auto start = std::chrono::system_clock::now();
    notify(notification);
    pollfd readable{serverEnd, POLLIN, 0};
    if (poll(&readable, 1, 5000) != 1) throw std::runtime_error("the hit waits for a frame, or is lost");
    return std::chrono::duration<double, std::micro>(ArrivalAt(serverEnd) - start).count();
}

}  // namespace

Comparison MeasureHit() {
    Harness app;
    auto& central = Devices::Install<BleCentral, TappedCentral>(app.gear);
    Devices::Remove<SoundOutput>();
    EngineLog::SetSink({});
    app.Launch();
    app.venue.game.options.scriptedPlayers = kFullMatch.players - 1;
    auto& match = app.StartMatch(kGameType);
    auto& enemy = match.room.Get("b3");
    match.Move(enemy, match.room.Get("u1").position);
    app.venue.game.Override(Routes::beShot, Json());  // the player stays alive
    app.Advance(1);
    const int gameServer = ServerEnd(app.venue.game.Port());

    GearFrame::Bytes hit;
    app.gear.SetListener([&](const GearFrame::Bytes& notification) { hit = notification; });
    app.gear.BeHit(venue::Match::kVest, enemy.number);
    app.gear.SetListener({});

    QTcpServer server;
    QTcpSocket socket;
    server.listen(QHostAddress::LocalHost);
    socket.connectToHost(QHostAddress::LocalHost, server.serverPort());
    if (!socket.waitForConnected() || !server.waitForNewConnection(5000)) throw std::runtime_error("no loopback");
    socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
    QTcpSocket* bareServer = server.nextPendingConnection();
    const int bareEnd = ServerEnd(server.serverPort());
    const auto bareRelay = [&](BleCentral::Bytes bytes) {
        socket.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
        socket.flush();
    };

    QThread::msleep(100);  // the kernel turns its time stamps on a little later

    Comparison times;
    for (int i = 0; i < kHits; ++i) {
        times.floor.push_back(TimeRelay(bareRelay, hit, bareEnd));
        app.WaitUntil([&] { return !bareServer->readAll().isEmpty(); });
        times.subject.push_back(TimeRelay(central.notify, hit, gameServer));
        app.Settle();
    }
    if (app.venue.game.Received(Routes::beShot).size() != kHits) throw std::runtime_error("hits were lost");
    return times;
}

}  // namespace skirmish::bench

#include "net/socket/Transporter.h"

#include <QHostAddress>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

#include "net/socket/HeartBeatService.h"
#include "platform/core/Text.h"

namespace skirmish {
namespace {

constexpr std::chrono::seconds kConnectTimeout(10);

HeartBeatService::Time Now() { return std::chrono::steady_clock::now(); }

}  // namespace

/// The part that lives on the thread.
class Transporter::Connection : public QObject {
public:
    Connection(QObject* parent, Transporter& owner, const std::string& host, int port) : QObject(parent), owner(owner) {
        connect(&socket, &QTcpSocket::connected, this, &Connection::OnConnected);
        connect(&socket, &QTcpSocket::readyRead, this, &Connection::Receive);
        connect(&socket, &QTcpSocket::errorOccurred, this, [this] { Fail(socket.errorString().toStdString()); });
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout(this, &Connection::OnTick);
        timer.start(kConnectTimeout);
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(QHostAddress(ToQt(host)), static_cast<quint16>(port));
    }

    ~Connection() override { End(); }

    void Send(const std::string& package) {
        if (ended) return;
        if (!connected) {
            heldBack += package;
            return;
        }
        socket.write(package.data(), std::ssize(package));
        socket.flush();
    }

    void StartHeartBeat(std::chrono::milliseconds interval) {
        if (ended) return;
        heartBeat.emplace(interval, Now());
        timer.start(interval);
    }

private:
    void OnConnected() {
        connected = true;
        timer.stop();
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        Send(std::exchange(heldBack, {}));
    }

    void Receive() {
        for (Package& package : reader.Feed(socket.readAll().toStdString())) {
            const auto type = package.type;
            owner.Enqueue(std::move(package));
            // The server closes the stream after a kick, which must not pass for a lost link.
            if (type == PackageType::PKG_KICK) return End();
            // Counted here rather than when it is handled, so that a busy main thread does not look like silence.
            const bool isSignOfLife = type == PackageType::PKG_HEARTBEAT || type == PackageType::PKG_DATA;
            if (heartBeat && isSignOfLife) heartBeat->resetTimeout(Now());
        }
    }

    void OnTick() {
        if (!heartBeat) return Fail("the connection timed out");
        if (!heartBeat->Tick(Now())) return Fail("the server is silent");
        Send(PackageProtocol::encode(PackageType::PKG_HEARTBEAT));
    }

    void Fail(std::string reason) {
        End();
        owner.Report(connected ? Fault::Lost : Fault::Unreachable, std::move(reason));
    }

    void End() {
        ended = true;
        timer.stop();
        socket.disconnect(this);
    }

    Transporter& owner;
    QTcpSocket socket;
    QTimer timer;  // the connect's time-out, then the heartbeat
    std::string heldBack;
    PackageReader reader;
    std::optional<HeartBeatService> heartBeat;
    bool connected = false;
    bool ended = false;
};

Transporter::Transporter(const std::string& host, int port) {
    if (QHostAddress(ToQt(host)).protocol() != QAbstractSocket::IPv4Protocol || !std::in_range<quint16>(port)) {
        throw std::invalid_argument("not an IPv4 address and port: " + host + " " + std::to_string(port));
    }
    thread->Post([=, this, context = thread->Context()] { connection = new Connection(context, *this, host, port); });
}

void Transporter::send(std::string package) {
    if (thread) thread->Post([this, package = std::move(package)] { connection->Send(package); });
}

void Transporter::StartHeartBeat(std::chrono::milliseconds interval) {
    if (thread) thread->Post([this, interval] { connection->StartHeartBeat(interval); });
}

void Transporter::close() {
    thread.reset();
    queue.clear();
}

Transporter::Status Transporter::GetStatus() const {
    const std::lock_guard lock(mutex);
    Status now = status;
    now.waiting = queue.size();
    return now;
}

std::optional<Package> Transporter::Take() {
    const std::lock_guard lock(mutex);
    if (queue.empty()) return std::nullopt;
    Package package = std::move(queue.front());
    queue.pop_front();
    return package;
}

void Transporter::Enqueue(Package package) {
    const std::lock_guard lock(mutex);
    if (package.type == PackageType::PKG_DATA) ++status.dataReceived;
    queue.push_back(std::move(package));
}

void Transporter::Report(Fault fault, std::string reason) {
    const std::lock_guard lock(mutex);
    status.fault = fault;
    status.reason = std::move(reason);
}

}  // namespace skirmish

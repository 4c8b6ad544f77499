/*
 * Runs a Qt socket on a worker thread while callers write to the same connection past Qt.
 * Connection connects, reads and ticks, and leaves packages and faults in the owner's queue and
 * status, under one mutex. Outgoing bytes pass through the Outbox, which has a mutex of its own:
 * Put writes on the caller's thread, and Drain on the worker takes over when the socket is full.
 */
#include "net/socket/Transporter.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QHostAddress>
#include <QNetworkProxy>
#include <QSocketNotifier>
#include <QTcpSocket>
#include <QTimer>
#include <cerrno>
#include <system_error>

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
        // The signals are hooked up before connectToHost, so that no early error is missed. Socket
        // and timer are made on the thread that runs this constructor and so belong to it, as Qt
        // requires.
        connect(&socket, &QTcpSocket::connected, this, &Connection::OnConnected);
        connect(&socket, &QTcpSocket::readyRead, this, &Connection::Receive);
        connect(&socket, &QTcpSocket::errorOccurred, this, [this] { Fail(socket.errorString().toStdString()); });
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout(this, &Connection::OnTick);
        timer.start(kConnectTimeout);
        // Otherwise Qt would go through the application's default proxy.
        socket.setProxy(QNetworkProxy::NoProxy);
        socket.connectToHost(QHostAddress(ToQt(host)), static_cast<quint16>(port));
    }

    // Cuts the signals before the members go, so that the dying socket cannot call into this
    // object.
    ~Connection() override { End(); }

    /// Writes what the senders left over.
    void Drain() {
        if (ended) return;
        Follow(owner.outbox.Write());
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
        // Small writes go out without being gathered first. The option belongs to the socket
        // itself, so it holds for the duplicate descriptor too.
        socket.setSocketOption(QAbstractSocket::LowDelayOption, 1);
        // The outbox writes to a descriptor of its own, which stays valid until End even when Qt closes the socket.
        const int descriptor = owner.outbox.Open(static_cast<int>(socket.socketDescriptor()));
        if (descriptor < 0) return Fail(owner.outbox.Reason());
        writable.emplace(descriptor, QSocketNotifier::Write);
        // Off until the socket is full, as it would otherwise fire without pause. It must exist
        // before the Drain below, which may have to switch it on.
        writable->setEnabled(false);
        connect(&*writable, &QSocketNotifier::activated, this, &Connection::Drain);
        Drain();
    }

    void Follow(Outbox::Result result) {
        if (result == Outbox::Result::Failed) return Fail(owner.outbox.Reason());
        if (writable) writable->setEnabled(result == Outbox::Result::Full);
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
        // Without a heartbeat the timer runs only while connecting.
        if (!heartBeat) return Fail("the connection timed out");
        // With a period of 3 s and a package right at a tick, the next two ticks add 3 and 6 s.
        // The sum of 9 exceeds twice the period, so the third tick fails.
        if (!heartBeat->Tick(Now())) return Fail("the server is silent");
        if (owner.outbox.Put(PackageProtocol::encode(PackageType::PKG_HEARTBEAT))) Drain();
    }

    void Fail(std::string reason) {
        // Ending first silences the socket and the timer, so that neither reports a second fault
        // over this one.
        End();
        owner.Report(connected ? Fault::Lost : Fault::Unreachable, std::move(reason));
    }

    void End() {
        ended = true;
        timer.stop();
        socket.disconnect(this);
        // The notifier must go before Close, which closes the descriptor it watches.
        writable.reset();
        owner.outbox.Close();
    }

    Transporter& owner;
    QTcpSocket socket;
    QTimer timer;                             // the connect's time-out, then the heartbeat
    std::optional<QSocketNotifier> writable;  // on the outbox's descriptor, while it has bytes left
    PackageReader reader;
    std::optional<HeartBeatService> heartBeat;
    bool connected = false;
    bool ended = false;
};

Transporter::Transporter(const std::string& host, int port) {
    // The range check keeps the later cast to quint16 from changing the number: 65536 would become
    // 0. Host names are refused as well, since QHostAddress only parses addresses.
    if (QHostAddress(ToQt(host)).protocol() != QAbstractSocket::IPv4Protocol || !std::in_range<quint16>(port)) {
        throw std::invalid_argument("not an IPv4 address and port: " + host + " " + std::to_string(port));
    }
    thread->Post([=, this, context = thread->Context()] { connection = new Connection(context, *this, host, port); });
}

void Transporter::send(std::string_view package) {
    // Put gives true only after Open has run, and by then `connection` is set.
    if (thread && outbox.Put(package)) thread->Post([this] { connection->Drain(); });
}

void Transporter::StartHeartBeat(std::chrono::milliseconds interval) {
    if (thread) thread->Post([this, interval] { connection->StartHeartBeat(interval); });
}

void Transporter::close() {
    // The thread must end first, because the queue is then cleared without the lock. The status
    // stays readable, with its count of data packages.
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

bool Transporter::Outbox::Put(std::string_view bytes) {
    const std::lock_guard lock(mutex);
    if (ended) return false;
    // Asked before appending. Bytes that come behind waiting ones are only appended, which keeps
    // the order.
    const bool isWaiting = written < unsent.size();
    unsent += bytes;
    // Bytes that wait already have the thread's attention, and those sent while connecting are written on connect.
    if (socket < 0 || isWaiting) return false;
    // True for a failed write as well: the thread then tries again and reports the failure if it
    // recurs.
    return WriteHeld() != Result::Written;
}

int Transporter::Outbox::Open(int connected) {
    const std::lock_guard lock(mutex);
    socket = fcntl(connected, F_DUPFD_CLOEXEC, 0);
    if (socket < 0) error = errno;
    return socket;
}

Transporter::Outbox::Result Transporter::Outbox::Write() {
    const std::lock_guard lock(mutex);
    return socket < 0 ? Result::Written : WriteHeld();
}

void Transporter::Outbox::Close() {
    const std::lock_guard lock(mutex);
    ended = true;
    unsent.clear();
    written = 0;
    // The exchange lets Close run twice, as when the destructor follows Fail. Without the :: the
    // name would find Transporter::close.
    if (socket >= 0) ::close(std::exchange(socket, -1));
}

std::string Transporter::Outbox::Reason() const {
    const std::lock_guard lock(mutex);
    return std::generic_category().message(error);
}

// The caller must hold the mutex. MSG_DONTWAIT keeps a sender from blocking on a full socket, and
// MSG_NOSIGNAL turns a broken connection into an error instead of a SIGPIPE.
Transporter::Outbox::Result Transporter::Outbox::WriteHeld() {
    while (written < unsent.size()) {
        const auto taken =
            ::send(socket, unsent.data() + written, unsent.size() - written, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (taken >= 0) {
            written += static_cast<std::size_t>(taken);
        } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
            // Moved down only now and then, so that a long backlog is not moved again at every write.
            if (written > unsent.size() / 2) unsent.erase(0, std::exchange(written, 0));
            // With 1000 bytes held and 600 of them written, the 600 have been erased and `written`
            // is 0 again. With 400 written, both stay as they are.
            return Result::Full;
        } else if (errno != EINTR) {
            // An interrupted call does not get here; the loop simply tries it again.
            error = errno;
            return Result::Failed;
        }
    }
    unsent.clear();
    written = 0;
    return Result::Written;
}

void Transporter::Report(Fault fault, std::string reason) {
    const std::lock_guard lock(mutex);
    status.fault = fault;
    status.reason = std::move(reason);
}

}  // namespace skirmish

#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>

#include "net/socket/codec/PackageProtocol.h"
#include "platform/core/WorkerThread.h"

namespace skirmish {

/// One TCP connection, on a thread of its own: it connects, frames what arrives into a queue and keeps up the
/// heartbeat, whatever the main thread is doing. It never calls back; the main thread asks.
class Transporter {
public:
    enum class Fault { None, Unreachable, Lost };

    struct Status {
        Fault fault = Fault::None;
        std::string reason;
        std::size_t waiting = 0;       ///< packages in the queue
        std::size_t dataReceived = 0;  ///< data packages ever queued
    };

    /// Starts to connect. Throws when `host` is no IPv4 address or `port` no port.
    Transporter(const std::string& host, int port);

    /// Written at once and in order; held back while connecting, and dropped after the end.
    void send(std::string package);
    void StartHeartBeat(std::chrono::milliseconds interval);
    /// Closes the socket and empties the queue.
    void close();

    Status GetStatus() const;
    std::optional<Package> Take();

private:
    class Connection;

    void Enqueue(Package package);
    void Report(Fault fault, std::string reason);

    mutable std::mutex mutex;  // guards the next two
    std::deque<Package> queue;
    Status status;

    Connection* connection = nullptr;  // used on the thread only
    std::optional<WorkerThread> thread{std::in_place};
};

}  // namespace skirmish

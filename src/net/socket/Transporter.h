#pragma once

#include <chrono>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "net/socket/codec/PackageProtocol.h"
#include "platform/core/WorkerThread.h"

namespace skirmish {

/// One TCP connection, on a thread of its own: it connects, frames what arrives into a queue and keeps up the
/// heartbeat, whatever the main thread is doing. It never calls back; the main thread asks.
///
/// A sender writes to the socket itself, so that a message, a hit among them, does not wait for the thread to wake.
/// The thread writes only what is sent while it connects and what a full socket could not take at once.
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
    void send(std::string_view package);
    void StartHeartBeat(std::chrono::milliseconds interval);
    /// Closes the socket and empties the queue.
    void close();

    Status GetStatus() const;
    std::optional<Package> Take();

private:
    class Connection;

    /// What is on its way to the socket, shared by the senders and the thread.
    class Outbox {
    public:
        enum class Result { Written, Full, Failed };

        /// Appends `bytes` and writes what the socket takes now. True when the thread must write the rest.
        bool Put(std::string_view bytes);
        /// Writes from now on to a duplicate of `connected`, which it returns, or -1. The thread then writes what is
        /// held.
        int Open(int connected);
        /// Writes what is left.
        Result Write();
        /// Drops what is left and all that comes later.
        void Close();
        std::string Reason() const;

    private:
        Result WriteHeld();

        mutable std::mutex mutex;  // guards the rest
        int socket = -1;
        bool ended = false;
        std::string unsent;       ///< held back while connecting, or what a full socket did not take
        std::size_t written = 0;  ///< of those, from the front
        int error = 0;
    };

    void Enqueue(Package package);
    void Report(Fault fault, std::string reason);

    mutable std::mutex mutex;  // guards the next two
    std::deque<Package> queue;
    Status status;

    Outbox outbox;
    Connection* connection = nullptr;  // used on the thread only
    std::optional<WorkerThread> thread{std::in_place};
};

}  // namespace skirmish

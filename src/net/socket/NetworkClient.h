#pragma once

#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "net/socket/Transporter.h"
#include "net/socket/codec/MessageProtocol.h"
#include "platform/core/Timer.h"

namespace skirmish {

enum class ProtocolState { start = 1, handshaking, working, closed };

/// The client of one connection to a game server. All of it runs on the main thread. Its life:
///
/// 1. It starts to connect when it is made; `connect` sends the handshake and starts the pump on the fixed step.
/// 2. The server's handshake reply brings the route codes, the schemas and the heartbeat period. It is acknowledged.
/// 3. Requests, notifications, responses and pushes flow. Before and after this, messages are dropped.
/// 4. It closes silently on Dispose, a kick or a failed connect, and with the event "disconnect" on a lost link.
///
/// A callback may dispose the client, but must keep its memory to the end of the frame.
class NetworkClient : public Owner {
public:
    using Callback = std::function<void(const Json&)>;

    static constexpr auto kDisconnect = "disconnect";

    struct Statistics {
        std::size_t dataSent = 0;
        std::size_t dataReceived = 0;  ///< handled or still waiting
        std::size_t waiting = 0;       ///< packages of any type
    };

    /// Throws when `host` is no IPv4 address.
    NetworkClient(const std::string& host, int port) : transporter(host, port) {}

    /// `callback` gets the "user" object of a good handshake reply.
    void connect(const Json& user, Callback callback);
    /// A request. `action` is released uncalled as soon as no response can come.
    void send(const std::string& route, const Json& msg, Callback action);
    /// A notification.
    void send(const std::string& route, const Json& msg);
    /// Listens to a push route, or to kDisconnect.
    void on(const std::string& eventName, Callback action);
    void Dispose();

    /// One step: deals with a fault of the link, or handles half of the waiting packages, five at most.
    void Pump();

    ProtocolState State() const { return state; }
    Statistics GetStatistics() const;

private:
    bool SendMessage(const std::string& route, std::uint32_t id, const Json& msg);
    void ProcessWaiting();
    void ProcessPackage(const Package& package);
    void processHandshakeData(const Json& reply);
    void processMessage(const Message& message);
    void InvokeOnEvent(const std::string& eventName, const Json& data);

    Transporter transporter;
    ProtocolState state = ProtocolState::start;
    std::optional<MessageProtocol> messageProtocol;
    Callback handshakeCallback;
    std::uint32_t reqId = 1;
    std::map<std::uint32_t, Callback> callBackMap;
    std::map<std::string, std::vector<Callback>> eventMap;
    std::size_t dataSent = 0;
    Timer pump{this};
};

}  // namespace skirmish

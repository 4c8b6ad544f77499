#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/Singleton.h"
#include "platform/core/Json.h"

namespace skirmish {

class NetworkClient;

/// The one door to the room's game server. Replies and pushes arrive on the main thread, on the fixed step;
/// every push is fired in the group "Net" under its name.
class NetManager : public Singleton<NetManager> {
public:
    /// Make one that uses its sender with Bind.
    using Callback = std::function<void(const Json&)>;

    void StartGame();
    void Dispose() override { Disconnect(); }

    /// Replaces the connection. `handleCallback` runs after the handshake, and never when that or the connect fails.
    /// Throws when `host` is no IPv4 address.
    void Connect(const std::string& host, int port, Callback handleCallback);
    /// Closes the connection without offering to reconnect.
    void Disconnect();

    /// A request. Without a working link it is dropped, and `callback` is released without being called.
    /// Like a notification, it throws when the route's schema refuses the body. An empty body is `Json::object()`.
    void Send(const std::string& route, const Json& msg, Callback callback);
    /// A notification.
    void Send(const std::string& route, const Json& msg);

    /// Has the current connection's pushes fired on the bus. Once for each connection.
    void Listen();

    /// The current socket client; null before the first Connect, after Disconnect and after a lost link.
    NetworkClient* Client() const { return nc.get(); }

    /// Drops the connection as lost, and offers to reconnect while the player is in a room.
    void onDisconnect(const Json& result = {});

    bool isInRoom = false;

private:
    void On(const std::string& route);
    static void PublishOnEvent(const std::string& route, const Json& msg);
    bool HasClient() const;

    std::shared_ptr<NetworkClient> nc;
    std::vector<std::string> onMsgs;
};

}  // namespace skirmish

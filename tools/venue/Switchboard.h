#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace skirmish::venue {

/// What both servers do with a message before their rules see it. Tests use it to watch and to interfere.
class Switchboard {
public:
    using Rule = std::function<Json(const Json& body)>;
    using Reply = std::function<void(const Json& reply)>;
    using Tamper = std::function<void(const std::string& routeOrPush, Json& message)>;

    /// The bodies that arrived on a route, oldest first.
    std::vector<Json> Received(std::string_view route) const;
    /// The route of every message, oldest first.
    std::vector<std::string> ReceivedRoutes() const;
    void ForgetReceived() { received.clear(); }

    /// Answers a route with `reply` and skips its rule. Null is a failure: status 500, or silence on the socket.
    void Override(const std::string& route, Json reply);
    void OverrideWith(const std::string& route, Rule rule) { overrides[route] = std::move(rule); }
    void Restore(const std::string& route) { overrides.erase(route); }

    /// Keeps the route's replies back until Release.
    void Hold(const std::string& route) { held[route]; }
    void Release(const std::string& route);
    int HeldCount() const;

    /// Sees each reply and push before it goes out, and may change it.
    Tamper tamper;

    /// Off in the stand-alone program, where nobody would read the record.
    bool recording = true;

protected:
    void Dispatch(const std::string& route, const Json& body, const Rule& rule, Reply reply);
    /// Held replies refer to sockets, so they must go before the server does.
    void DropHeld() { held.clear(); }

private:
    std::vector<std::pair<std::string, Json>> received;
    std::map<std::string, Rule> overrides;
    std::map<std::string, std::vector<std::function<void()>>> held;
};

}  // namespace skirmish::venue

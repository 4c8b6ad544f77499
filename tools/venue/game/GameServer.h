#pragma once

#include <list>
#include <memory>

#include "venue/Switchboard.h"
#include "venue/game/Room.h"

class QTcpServer;

namespace skirmish::venue {

/// The stand-in game server, on a free loopback port. A room opens with its first client and closes with its last;
/// a client whose link drops keeps its place.
class GameServer : public Switchboard {
public:
    /// Data packages on the newest link, so that a test can tell when nothing is on its way.
    struct Traffic {
        std::uint64_t in = 0;
        std::uint64_t out = 0;
    };

    explicit GameServer(Records& records);
    ~GameServer();

    int Port() const;

    /// The open room of that type; throws when there is none.
    Room& GetRoom(GAME_TYPE type) { return *rooms.at(records.Room(type).at("_id")); }
    bool IsOpen(GAME_TYPE type) const { return rooms.contains(records.Room(type).at("_id")); }

    /// Sends any push to every client, whatever the rules would say.
    void Push(const std::string& name, const Json& body);
    void Kick();
    void DropLinks();
    /// Drops the links and closes the rooms. Rooms run on the clock, so call it before the clock goes.
    void Reset();

    int LinkCount() const { return static_cast<int>(links.size()); }
    Traffic NewestTraffic() const;

    /// For rooms opened from now on.
    RoomOptions options;
    int heartbeatSeconds = 0;
    /// The body of every handshake, oldest first.
    std::vector<Json> handshakes;

private:
    struct Link;

    /// Who sent a message, and where they are.
    struct Sender {
        std::string userId;
        std::string roomId;
        std::function<void(const std::string& name, const Json& body)> push;
    };
    using SenderRule = std::function<Json(Sender& sender, const Json& body)>;

    void Accept();
    void Receive(const std::shared_ptr<Link>& link);
    void Handshake(Link& link, const Json& request);
    void OnMessage(const std::shared_ptr<Link>& link, std::string_view bytes);
    Json Dictionary() const;

    void AddRoomRoutes();
    void AddFightRoutes();
    void AddItemRoutes();
    void AddDeveloperRoutes();
    template <class Action>
    void InRoom(const std::string& route, Action action);
    template <class Action>
    void InMatch(const std::string& route, Action action);
    void LeaveRooms(const std::string& userId, const std::string& exceptRoomId = {});

    Records& records;
    std::map<std::string, SenderRule> rules;
    std::map<std::string, std::unique_ptr<Room>> rooms;
    std::list<std::shared_ptr<Link>> links;
    std::unique_ptr<QTcpServer> server;
};

}  // namespace skirmish::venue

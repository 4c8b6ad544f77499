#pragma once

#include <string>

#include "framework/MonoSingleton.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The three ways out of a room.
enum class RoomExit {
    PreGameLobby,  ///< to the room list; needs a room id, and the server may refuse
    GameOver,      ///< to the lobby
    Menu,          ///< to the lobby; also resets the gear and leaves the game service
};

/// The room controller. A stay in a room goes:
///
/// 1. HandleMapResource sees to the venue's picture, and BeginConnectRoomServer asks which server hosts the room.
/// 2. After the handshake come three requests (entry, enter, enterRoom), the area's offset and the pre-game lobby.
/// 3. Pushes are handled from the handshake on; the one that starts the game leads to StartGame.
/// 4. After a lost link, ReConnect repeats the three requests and rejoins the game.
/// 5. Leave ends it.
class GameClient : public MonoSingleton<GameClient> {
public:
    /// Enters the room that the room list has made current.
    Task<> HandleMapResource();
    /// Goes on with the entry once the picture is in place.
    Task<> BeginConnectRoomServer();
    void ConnectConnector(std::string newHost, int newPort);
    /// Asks the gate, instead of the web service, which server hosts the room.
    void ConnectGameGate(const std::string& serverId);
    /// Fetches the venue's picture into the current room, past the cache.
    Task<> DownloadGameMap();
    Task<> GetAreaOffset();

    /// Builds the map, opens the game scene and joins the match.
    Task<> StartGame();

    /// One attempt to get back into the room, at the same address.
    void ReConnect();

    /// The whole of an exit: the gear reset if any, the scene switch, the leave requests, and LeaveRoom, which runs
    /// even when the link is gone. A panel calls it and does nothing else. A call while one is running is ignored.
    Task<> Leave(RoomExit exit);
    bool IsLeaving() const { return leaving; }
    /// Forgets the room's players and closes the connection. It sends nothing.
    void LeaveRoom();

    std::string host;
    int port = 0;
    std::string curServerId;

private:
    enum class EntryKind { First, Again };

    /// Has the new connection's pushes handled, once each.
    void SubscribeEvents();
    void UnSubscribeEvents();

    Task<> GateQueryEntry(std::string serverId);
    /// The three requests, each after the reply before it.
    Task<> Entry(EntryKind kind);
    Task<> EnterRoomCallback(Json reply);
    void ReEntry();
    void ReEnterRoomCallback(const Json& reply);
    static void DelayRenterGame();

    /// False when the server refuses to let the player go.
    Task<bool> RunExit(RoomExit exit);
    /// Drops whatever was still to happen in this stay.
    void CancelPending();

    bool entering = false;  // from the connect until the pre-game lobby is asked for
    bool leaving = false;
    int epoch = 0;  // a step that finds it changed after a wait has been cancelled
    Timer rejoin{this};
};

}  // namespace skirmish

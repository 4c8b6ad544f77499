// What each route of the game server does.

#include "venue/game/GameServer.h"
#include "venue/game/Match.h"

namespace skirmish::venue {
namespace {

// Prefixes of the routes that clients call; the part after the last dot names the action.
const std::string kRoom = "game.roomHandler.";
const std::string kPlayer = "game.playerHandler.";
const std::string kSimulate = "game.simulateHandler.";

/// An action may give a whole reply, a code, or nothing for success.
template <class Action>
Json ReplyOf(Action action) {
    // The branch is picked at compile time from the action's return type, so a handler that
    // returns nothing answers kOk and a ReplyCode is wrapped as its "code". Anything else must
    // convert to Json and goes out as it is.
    if constexpr (std::is_void_v<decltype(action())>) {
        action();
        return {{"code", kOk}};
    } else if constexpr (std::is_same_v<decltype(action()), ReplyCode>) {
        return {{"code", action()}};
    } else {
        return action();
    }
}

Vec2 PlaceOf(const Json& body) { return ToVec2(body.at("params").at("position")); }
Player& Named(Match& match, const Json& id) { return match.room.Get(id.get<std::string>()); }

}  // namespace

template <class Action>
void GameServer::InRoom(const std::string& route, Action action) {
    // Room and player are looked up again for each message, as rooms open and close between
    // messages. rooms.at throws when the sender's room is not open, and OnMessage turns that into
    // a kRefused reply. The action is captured by value because the rule outlives this call.
    rules[route] = [this, action](Sender& sender, const Json& body) {
        Room& room = *rooms.at(sender.roomId);
        return ReplyOf([&] { return action(room, room.Get(sender.userId), body); });
    };
}

template <class Action>
void GameServer::InMatch(const std::string& route, Action action) {
    InRoom(route, [action](Room& room, Player& player, const Json& body) {
        if (!room.match) throw std::runtime_error("no match has started");
        return action(*room.match, player, body);
    });
}

// Takes the user out of the rooms other than exceptRoomId, then closes rooms left without clients.
// Erasing waits for a second pass because removing entries inside the range loop would invalidate
// its iterator.
void GameServer::LeaveRooms(const std::string& userId, const std::string& exceptRoomId) {
    for (const auto& [id, room] : rooms) {
        if (const auto* player = room->Find(userId); player && id != exceptRoomId) room->Leave(*player);
    }
    std::erase_if(rooms, [](const auto& entry) { return !entry.second->HasClients(); });
}

void GameServer::AddRoomRoutes() {
    const auto accountOf = [this](const Sender& sender) -> Account& {
        auto* account = records.FindById(sender.userId);
        if (!account) throw std::runtime_error("no such account");
        return *account;
    };
    // The port is read when the question comes, since these rules are added before the server
    // listens and has a port.
    rules["gate.gateHandler.queryEntry"] = [this](Sender&, const Json&) -> Json {
        return {{"code", kOk}, {"host", "127.0.0.1"}, {"port", Port()}};
    };
    // Ties the link to a user id. Later routes look up the account and the player by this id, so a
    // client has to send it first.
    rules["connector.entryHandler.entry"] = [](Sender& sender, const Json& body) {
        return ReplyOf([&] { sender.userId = body.at("uid"); });
    };
    rules["game.gameHandler.enter"] = [=](Sender& sender, const Json&) -> Json {
        return {{"code", kOk}, {"data", Player(accountOf(sender)).Record()}};
    };
    // The room id is checked against the records before anything changes, so an unknown id leaves
    // the sender where it was. The other rooms are left first, then the room is opened if it is
    // not open yet; options matter only at that point.
    rules[kRoom + "enterRoom"] = [=, this](Sender& sender, const Json& body) {
        Account& account = accountOf(sender);
        const auto record =
            std::ranges::find_if(records.rooms, [&](const Json& room) { return room.at("_id") == body.at("roomId"); });
        if (record == records.rooms.end()) throw std::runtime_error("no such room");
        sender.roomId = body.at("roomId");
        LeaveRooms(sender.userId, sender.roomId);
        auto& room = rooms[sender.roomId];
        if (!room) room = std::make_unique<Room>(records, *record, options);
        room->Enter(account).link = sender.push;
        room->CountClients();
        return room->Description();
    };
    rules[kRoom + "leaveRoom"] = rules["game.gameHandler.leave"] = [this](Sender& sender, const Json&) {
        return ReplyOf([&] { LeaveRooms(sender.userId); });
    };

    InRoom(kRoom + "joinGameGroup",
           [](Room& room, Player& player, const Json& body) { return room.JoinTeam(player, body.at("index")); });
    InRoom(kRoom + "beRoomOwner", [](Room& room, Player& player, const Json&) { room.SetOwner(player); });
    InRoom(kRoom + "startGame", [](Room& room, Player& player, const Json&) {
        return player.Id() == room.ownerId ? room.Start() : kRefused;
    });
    // Sends the start push to this one player while the match runs; without a running game or a
    // team (below 0) it refuses.
    InRoom(kRoom + "joinStartGame", [](Room& room, Player& player, const Json&) {
        if (!room.IsPlaying() || player.team < 0) return kRefused;
        player.Push("OnGameState", room.StartPush());
        return kOk;
    });
    InMatch(kRoom + "joinGame", [](Match& match, Player& player, const Json&) { return match.Join(player, false); });
    InMatch(kRoom + "reJoinGame", [](Match& match, Player& player, const Json&) { return match.Join(player, true); });
    for (const auto& route : {kRoom + "getAllRecordInfo", kPlayer + "getBattleRecord"}) {
        InMatch(route,
                [](Match& match, Player&, const Json&) { return Json{{"code", kOk}, {"data", match.Standings()}}; });
    }
}

void GameServer::AddFightRoutes() {
    InMatch(kPlayer + "move", [](Match& match, Player& player, const Json& body) { match.Move(player, ToVec2(body)); });
    // The client that was hit reports the shot: the sender is the target and "fid" names the
    // shooter.
    InMatch(kPlayer + "beShot", [](Match& match, Player& player, const Json& body) {
        match.Shoot(Named(match, body.at("fid")), player, body.at("pos"));
    });
    for (const char* name : {"setOnStartPoint", "reAlive"}) {
        InMatch(kPlayer + name, [](Match& match, Player& player, const Json&) { match.Revive(player); });
    }
    InMatch(kPlayer + "backStartPoint", [](Match& match, Player& player, const Json&) {
        if (player.state != ROLE_STATE::ALIVE) return;
        match.Resupply(player);
        match.SetState(player, ROLE_STATE::ALIVE);  // unlocks a gun that had run dry
    });
    // Takes over the client's own figure without going through Wound, so no damage is tallied,
    // nothing is pushed and a 0 here brings nobody down.
    InMatch(kPlayer + "updateBlood", [](Match&, Player& player, const Json& body) {
        if (player.IsStanding()) player.blood = body.at("blood");
    });
    InMatch(kPlayer + "updateSignal", [](Match& match, Player& player, const Json& body) {
        if (body.at("signal") <= 0) match.GiveUp(player);
    });
    // The clip count is required, while "total" may be missing and then leaves player.bullet as it
    // is.
    for (const char* name : {"updateBullet", "reload"}) {
        InMatch(kPlayer + name, [](Match&, Player& player, const Json& body) {
            player.worn.at(ITEM_TYPE::Clip)["bulletNum"] = body.at("num");
            player.bullet = body.value("total", player.bullet);
        });
    }
    InMatch(kPlayer + "rescue", [](Match& match, Player& player, const Json& body) {
        return match.Rescue(player, Named(match, body.at("id")));
    });
    InMatch(kPlayer + "rescueFailed", [](Match& match, Player& player, const Json&) { match.GiveUp(player); });
    InMatch(kPlayer + "clearC4", [](Match& match, Player& player, const Json&) { return match.Defuse(player); });
    InMatch(kPlayer + "enterStayPoint",
            [](Match& match, Player& player, const Json&) { match.SetInPoint(player, true); });
    InMatch(kPlayer + "leaveStayPoint",
            [](Match& match, Player& player, const Json&) { match.SetInPoint(player, false); });
}

void GameServer::AddItemRoutes() {
    // Turns a Field method taking a player and an id into a route. Methods that return a ReplyCode
    // answer with it; the void ones, such as Trigger, answer kOk. The inner lambda copies the
    // method pointer, as byId itself is gone once this method returns.
    const auto byId = [this](const char* name, auto action) {
        InMatch(kPlayer + name, [action](Match& match, Player& player, const Json& body) {
            return (match.field.*action)(player, body.at("id"));
        });
    };
    byId("pickItem", &Field::Pick);
    byId("equipItem", &Field::Equip);
    byId("equipItemInstant", &Field::EquipFromGround);
    byId("triggerItem", &Field::Trigger);
    byId("beHurt", &Field::Blast);
    InMatch(kPlayer + "useItem", [](Match& match, Player& player, const Json& body) {
        return match.field.Use(player, body.at("id"), PlaceOf(body));
    });
    InMatch(kPlayer + "dropItem", [](Match& match, Player& player, const Json& body) {
        return match.field.Drop(player, body.at("id"), PlaceOf(body));
    });
    InMatch(kPlayer + "clearMines",
            [](Match& match, Player& player, const Json& body) { match.field.ClearMines(player, body.at("items")); });
}

void GameServer::AddDeveloperRoutes() {
    // Here the body names both sides, "fid" the shooter and "sid" the target, so the sender can be
    // a third player.
    for (const auto& route : {kPlayer + "shot", kSimulate + "shot"}) {
        InMatch(route, [](Match& match, Player&, const Json& body) {
            if (!body.contains("sid")) return;  // the virtual gun also reports each shot as it leaves
            match.Shoot(Named(match, body.at("fid")), Named(match, body.at("sid")), body.at("pos"));
        });
    }
    InMatch(kSimulate + "endGame", [](Match& match, Player&, const Json&) { match.Finish(); });
    // Moves the end 60 seconds closer; the match ends at the next tick that finds the time used
    // up.
    InMatch(kSimulate + "subGameTime", [](Match& match, Player&, const Json&) { match.Shorten(60); });
    // Credits the sender with a kill without anyone dying. A sender in team 1 names team 2 as the
    // losing side, any other sender names team 1.
    InMatch(kSimulate + "addKillNum",
            [](Match& match, Player& player, const Json&) { match.CountKill(player, player.team == 1 ? 2 : 1); });
    // Spawn lays the mine down as an item, whereas Field::Arm would put it down armed.
    InMatch(kSimulate + "spawnMine",
            [](Match& match, Player&, const Json& body) { match.field.Spawn("mine", ToVec2(body)); });
    InMatch(kSimulate + "spawnItem",
            [](Match& match, Player&, const Json& body) { match.field.Spawn(body.at("key"), ToVec2(body.at("pos"))); });
}

}  // namespace skirmish::venue

// The harness's short ways into the lobby, a room and a match. tests/flows/ takes the same ways through the screens.

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "gear/BluetoothManager.h"
#include "net/GameClient.h"
#include "net/NetManager.h"
#include "net/web/GameWebService.h"
#include "support/Harness.h"
#include "venue/game/Match.h"

namespace skirmish {

// Two steps against the web service: the login reply carries a data object, and HandleLogin must
// run on it before later flows can read the user.
void Harness::SignIn() {
    auto& web = GameWebService::Instance();
    const Json reply = Await(web.UserLogin({{"name", venue::kPlayerName}, {"password", venue::kPassword}}));
    Await(web.HandleLogin(reply.at("data")));
}

void Harness::ConnectGear() {
    auto& link = BluetoothManager::Instance();
    link.Scan();
    // Connect takes the address from the scan's findings, so the scan must have listed the gear
    // first.
    WaitUntil([&] { return link.devices.contains(gear.address); });
    link.Connect(gear.address);
    // A link alone is not enough: the state must also have reached Subscribe before the flow goes
    // on.
    WaitUntil([&] { return link.IsLinked() && link.state == BluetoothState::Subscribe; });
}

void Harness::EnterRoom(GAME_TYPE type) {
    auto& players = PlayerManager::Instance();
    // Signing in and connecting are skipped when already done, so a test may do either beforehand
    // in its own way.
    if (players.userId.empty()) SignIn();
    if (!BluetoothManager::Instance().IsLinked()) ConnectGear();

    const Json& record = venue.records.Room(type);
    players.SetRoomInfo(record);
    players.curRoomId = record.at("_id");
    // The first entry of mapConfig is the map played, and the map id below is read from it.
    players.curMapData = record.at("mapConfig").at(0);
    players.curMapId = players.curMapData.at("_id");
    GameClient::Instance().curServerId = record.at("serverId");
    // Comes after the room, map and server fields are filled; the wait below ends when the
    // gamelobby scene is up.
    GameClient::Instance().HandleMapResource();
    WaitUntil([this] { return Scene() == "gamelobby"; });
}

// Whoever is already in a room must pass that room's type, because EnterRoom is skipped then and
// the player is looked up in the room of the given type.
venue::Match& Harness::JoinMatch(GAME_TYPE type, int team) {
    if (!NetManager::Instance().isInRoom) EnterRoom(type);
    auto& room = venue.game.GetRoom(type);
    auto& player = room.Get(PlayerManager::Instance().userId);
    room.JoinTeam(player, team);
    room.Start();
    WaitUntil([&] { return player.inGame; });
    return *room.match;
}

venue::Match& Harness::StartMatch(GAME_TYPE type, int team) {
    auto& match = JoinMatch(type, team);
    auto& player = match.room.Get(PlayerManager::Instance().userId);
    // The two types without positions ask for it themselves, after their countdown.
    if (match.HasPositions()) match.Revive(player);
    AdvanceUntil([&] { return player.state == ROLE_STATE::ALIVE; });
    Advance(7);
    return match;
}

void Harness::PlacePlayer(Vec2 position) {
    PlayerManager::Instance().localPlayerComponent->Object().SetPosition(position);
    // Gives code that runs per fixed step two rounds at the new place before the caller looks.
    Advance(2 * Clock::kFixedStep);
}

}  // namespace skirmish

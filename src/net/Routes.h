/*
 * Gives each route string one named constant, so that callers share a single spelling and a
 * mistyped name fails to compile. The text on the right is what is sent: changing it changes the
 * route, while renaming a constant does not. Each constant is a plain `const char*`, so `==`
 * between two of them compares addresses and not text. A body sent on a route has to fit that
 * route's schema, or NetManager::Send throws.
 */
#pragma once

/// The routes that the game server takes requests and notifications on.
namespace skirmish::Routes {

// This and the next are the only routes whose first part is not `game`.
inline constexpr auto GateQueryEntry = "gate.gateHandler.queryEntry";
inline constexpr auto Entry = "connector.entryHandler.entry";
inline constexpr auto enter = "game.gameHandler.enter";
inline constexpr auto leave = "game.gameHandler.leave";

// PositionSync sends this as a notification, with no reply expected. Its body comes from MoveJson:
// "id", "x", "y" and "z".
inline constexpr auto move = "game.playerHandler.move";
// `simShot` below ends in the same word under another handler. It needs its own name, because both
// constants live in this namespace.
inline constexpr auto shot = "game.playerHandler.shot";
inline constexpr auto beHurt = "game.playerHandler.beHurt";
inline constexpr auto beShot = "game.playerHandler.beShot";
inline constexpr auto updateBullet = "game.playerHandler.updateBullet";
inline constexpr auto reload = "game.playerHandler.reload";
inline constexpr auto updateBlood = "game.playerHandler.updateBlood";
inline constexpr auto backStartPoint = "game.playerHandler.backStartPoint";
inline constexpr auto enterStayPoint = "game.playerHandler.enterStayPoint";
inline constexpr auto leaveStayPoint = "game.playerHandler.leaveStayPoint";
inline constexpr auto setOnStartPoint = "game.playerHandler.setOnStartPoint";
inline constexpr auto reAlive = "game.playerHandler.reAlive";
inline constexpr auto useItem = "game.playerHandler.useItem";
inline constexpr auto dropItem = "game.playerHandler.dropItem";
inline constexpr auto pickItem = "game.playerHandler.pickItem";
inline constexpr auto equipItem = "game.playerHandler.equipItem";
inline constexpr auto equipItemInstant = "game.playerHandler.equipItemInstant";
inline constexpr auto clearC4 = "game.playerHandler.clearC4";
inline constexpr auto clearMines = "game.playerHandler.clearMines";
inline constexpr auto triggerItem = "game.playerHandler.triggerItem";
inline constexpr auto getBattleRecord = "game.playerHandler.getBattleRecord";
inline constexpr auto updateSignal = "game.playerHandler.updateSignal";
inline constexpr auto rescueFailed = "game.playerHandler.rescueFailed";
inline constexpr auto rescue = "game.playerHandler.rescue";

// `leaveRoom`, `leaveGameGroup` and `leaveGame` are separate routes, and so is `leave` above. They
// share one type, so the compiler does not notice when one is used in place of another.
inline constexpr auto joinStartGame = "game.roomHandler.joinStartGame";
inline constexpr auto beRoomOwner = "game.roomHandler.beRoomOwner";
inline constexpr auto enterRoom = "game.roomHandler.enterRoom";
inline constexpr auto leaveRoom = "game.roomHandler.leaveRoom";
inline constexpr auto joinGameGroup = "game.roomHandler.joinGameGroup";
inline constexpr auto leaveGameGroup = "game.roomHandler.leaveGameGroup";
inline constexpr auto startGame = "game.roomHandler.startGame";
inline constexpr auto joinGame = "game.roomHandler.joinGame";
inline constexpr auto reJoinGame = "game.roomHandler.reJoinGame";
inline constexpr auto leaveGame = "game.roomHandler.leaveGame";
inline constexpr auto getAllRecordInfo = "game.roomHandler.getAllRecordInfo";

// For the developer tools.
inline constexpr auto simShot = "game.simulateHandler.shot";
inline constexpr auto endGame = "game.simulateHandler.endGame";
inline constexpr auto subGameTime = "game.simulateHandler.subGameTime";
inline constexpr auto addKillNum = "game.simulateHandler.addKillNum";
inline constexpr auto spawnMine = "game.simulateHandler.spawnMine";
inline constexpr auto spawnItem = "game.simulateHandler.spawnItem";

}  // namespace skirmish::Routes

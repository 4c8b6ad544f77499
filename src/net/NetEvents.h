/*
 * Gives each push name a constant, so that senders and subscribers can share one spelling and a
 * typing error in a constant's name fails to compile. The text in quotes is what matters at run
 * time: GameClient passes such names to EventManager when it subscribes its push handlers after a
 * handshake. Changing a text therefore breaks the match with the server, while renaming a constant
 * does not. The array at the end repeats the constants in the same order for code that has to walk
 * through them.
 */
#pragma once

#include <array>

/// The game server's pushes. Each is fired in the group "Net" under its name, with its body as one Json.
namespace skirmish::NetEvents {

// A push is separate from a reply: the answer to the enterRoom request goes to the callback given
// with that request, not out under this name.
inline constexpr auto OnEnterRoom = "OnEnterRoom";
inline constexpr auto OnLeaveRoom = "OnLeaveRoom";
// Adding and removing have names of their own, OnBagAdd and OnBagRemove, so a subscription to this
// one does not cover them.
inline constexpr auto OnBagUpdate = "OnBagUpdate";
inline constexpr auto OnlineNum = "OnlineNum";
inline constexpr auto OnMove = "OnMove";
inline constexpr auto OnReady = "OnReady";
// The state that GameClient stores on entering comes from the enterRoom reply, not from this push.
inline constexpr auto OnGameState = "OnGameState";
// Easily confused with OnGameGroupResult. Both are plain text pointers, so the compiler accepts
// either in the other's place.
inline constexpr auto OnGamePlayerResult = "OnGamePlayerResult";
inline constexpr auto OnCircleState = "OnCircleState";
inline constexpr auto OnSpawnItems = "OnSpawnItems";
inline constexpr auto OnCircleNotify = "OnCircleNotify";
inline constexpr auto OnHit = "OnHit";
inline constexpr auto OnBlood = "OnBlood";
inline constexpr auto OnBullet = "OnBullet";
inline constexpr auto OnEnterGame = "OnEnterGame";
inline constexpr auto OnStayPointState = "OnStayPointState";
inline constexpr auto OnRoleState = "OnRoleState";
inline constexpr auto OnProperty = "OnProperty";
inline constexpr auto OnGameRound = "OnGameRound";
inline constexpr auto OnPickItem = "OnPickItem";
inline constexpr auto OnUseItem = "OnUseItem";
inline constexpr auto OnGroupState = "OnGroupState";
inline constexpr auto OnGameGroupResult = "OnGameGroupResult";
inline constexpr auto OnBagRemove = "OnBagRemove";
inline constexpr auto OnTriggerItem = "OnTriggerItem";
inline constexpr auto OnHurt = "OnHurt";
inline constexpr auto OnBagAdd = "OnBagAdd";
inline constexpr auto OnStayPointMembers = "OnStayPointMembers";
inline constexpr auto OnStayPointEnter = "OnStayPointEnter";
inline constexpr auto OnStayPointLeave = "OnStayPointLeave";
inline constexpr auto OnRoomOwner = "OnRoomOwner";
inline constexpr auto OnItemClear = "OnItemClear";
inline constexpr auto OnEquipState = "OnEquipState";
inline constexpr auto OnUseDrug = "OnUseDrug";
inline constexpr auto OnEquipChange = "OnEquipChange";
inline constexpr auto OnClipState = "OnClipState";
inline constexpr auto OnAirDrop = "OnAirDrop";
inline constexpr auto OnRescue = "OnRescue";
inline constexpr auto OnKill = "OnKill";
inline constexpr auto OnBattleInfo = "OnBattleInfo";
inline constexpr auto OnShutDownRoom = "OnShutDownRoom";
// OnKill is the beginning of this name, so the two must be told apart by the whole text, not by a
// prefix.
inline constexpr auto OnKillInfo = "OnKillInfo";
inline constexpr auto OnSimShot = "OnSimShot";

// The element type and size are deduced from the list, so a new name needs no count changed. A
// constant left out here still compiles, so each addition above has to be repeated by hand.
inline constexpr std::array kAll = {OnEnterRoom,
                                    OnLeaveRoom,
                                    OnBagUpdate,
                                    OnlineNum,
                                    OnMove,
                                    OnReady,
                                    OnGameState,
                                    OnGamePlayerResult,
                                    OnCircleState,
                                    OnSpawnItems,
                                    OnCircleNotify,
                                    OnHit,
                                    OnBlood,
                                    OnBullet,
                                    OnEnterGame,
                                    OnStayPointState,
                                    OnRoleState,
                                    OnProperty,
                                    OnGameRound,
                                    OnPickItem,
                                    OnUseItem,
                                    OnGroupState,
                                    OnGameGroupResult,
                                    OnBagRemove,
                                    OnTriggerItem,
                                    OnHurt,
                                    OnBagAdd,
                                    OnStayPointMembers,
                                    OnStayPointEnter,
                                    OnStayPointLeave,
                                    OnRoomOwner,
                                    OnItemClear,
                                    OnEquipState,
                                    OnUseDrug,
                                    OnEquipChange,
                                    OnClipState,
                                    OnAirDrop,
                                    OnRescue,
                                    OnKill,
                                    OnBattleInfo,
                                    OnShutDownRoom,
                                    OnKillInfo,
                                    OnSimShot};

}  // namespace skirmish::NetEvents

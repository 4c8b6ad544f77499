#pragma once

#include <stdexcept>

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {

// What every panel reads. A match always has both; should one be missing, the handler that asked ends with a log line.

inline const RoomInfo& CurrentRoom() {
    const auto& room = PlayerManager::Instance().curRoomInfo;
    if (!room) throw std::runtime_error("there is no current room");
    return *room;
}

inline PlayerComponent& LocalAvatar() {
    auto* avatar = PlayerManager::Instance().localPlayerComponent.Get();
    if (!avatar) throw std::runtime_error("there is no local avatar");
    return *avatar;
}

/// Whether the match is red against blue, rather than several squads or everyone for themselves.
inline bool IsTwoTeamGame() { return !PlayerManager::Instance().IsGameType({GAME_TYPE::HuangYe, GAME_TYPE::ZiYou}); }

/// Team 1 is red and every other is taken for blue, which is team 2.
inline int SideOf(int groupIndex) { return groupIndex == 1 ? 1 : 2; }
inline std::string TeamName(int groupIndex) { return SideOf(groupIndex) == 1 ? "红队" : "蓝队"; }

}  // namespace skirmish

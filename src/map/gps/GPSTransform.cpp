/*
 * Adds the room's offset to a fix, recentres the camera when the result lies five metres or more
 * from the last reported position, then sets the new goal.
 */
#include "map/gps/GPSTransform.h"

#include "battle/PlayerManager.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {

void GPSTransform::OnMove(Vec2 position) {
    constexpr float kRecenterDistance = 5;

    const auto& match = PlayerManager::Instance();
    if (match.curRoomInfo) position = position + match.curRoomInfo->gpsOffset;
    if (Distance(position, LastReported()) >= kRecenterDistance) match.RecenterLocalPlayerCamera();
    SetGoal(position);
}

}  // namespace skirmish

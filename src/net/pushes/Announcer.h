#pragma once

#include <string>

#include "platform/core/Json.h"

/// Turns what the server has decided into the match's message lines and sounds. It changes nothing.
namespace skirmish::Announcer {

void RoomClosing();
void Winner(int team);

void Hit(const Json& push);
void Kill(const Json& push);
void Hurt(const Json& push);
void RescueWanted(const std::string& userId);

void ItemsRefreshed();
void ItemUsed(const Json& item);
void BombPlanted(const Json& item);
void MinesCleared(const std::string& userId, std::size_t count);

void StayPointMembers(const Json& push);
void StayPointEnter(const Json& push);

}  // namespace skirmish::Announcer

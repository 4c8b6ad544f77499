#pragma once

#include <span>

#include "platform/core/Json.h"

namespace skirmish {

struct PushHandler {
    const char* name;
    void (*handle)(const Json& push);
};

/// What the room controller does with each push while the player is in a room.
std::span<const PushHandler> PushHandlers();

}  // namespace skirmish

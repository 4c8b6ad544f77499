#pragma once

#include "platform/core/Json.h"

namespace skirmish {

/// Sends a request whose outcome comes as a push. The spinner shows until any reply, for two seconds at most.
void SendRoomRequest(const char* route, const Json& body);

}  // namespace skirmish

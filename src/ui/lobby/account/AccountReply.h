#pragma once

#include <optional>
#include <string>

#include "platform/core/Json.h"

namespace skirmish {

/// Logs the reply to a step of signing in, without its names, and says whether the sign-in may go on.
/// When it may not, the player has been told why.
bool AcceptAccountReply(const Json& reply, const std::string& logPrefix, std::optional<int> alsoAccepted = {});

}  // namespace skirmish

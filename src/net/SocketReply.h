#pragma once

#include "framework/Utils.h"

/// Reads the result of a game server's reply. A missing code is logged and counts as a refusal.
namespace skirmish::SocketReply {

inline int CodeOf(const Json& reply) { return Utils::GetJsonInt(reply, "code"); }
inline bool IsOk(const Json& reply) { return CodeOf(reply) == 1; }

}  // namespace skirmish::SocketReply

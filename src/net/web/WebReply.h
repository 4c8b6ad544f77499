#pragma once

#include <string>

#include "framework/Utils.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The result codes of the web service that have a name.
enum class Code { Ok = 1, NotExist = 10201, DataNull = -100 };

/// Reads the envelope of every web reply: {"code": {"code", "desc"}, "data"}. A reply without a code throws.
namespace WebReply {

inline int CodeOf(const Json& reply) { return Utils::ToInt(reply.at("code").at("code")); }

/// False too when there was no reply.
inline bool IsOk(const Json& reply) { return !reply.is_null() && CodeOf(reply) == static_cast<int>(Code::Ok); }

/// What the player is told of a refusal.
inline std::string FailureText(const Json& reply) { return "失败:" + Utils::GetJsonString(reply.at("code"), "desc"); }

}  // namespace WebReply
}  // namespace skirmish

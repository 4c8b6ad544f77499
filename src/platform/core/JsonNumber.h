#pragma once

#include <fmt/format.h>

#include "platform/core/Json.h"

namespace skirmish {

/// A float as the shortest number that reads back the same: 12.35, where widening it would write 12.350000381469727.
inline Json JsonNumber(float value) { return Json::parse(fmt::format("{}", value)); }

}  // namespace skirmish

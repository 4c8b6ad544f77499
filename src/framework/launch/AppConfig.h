#pragma once

#include <string>

#include "platform/core/Json.h"

namespace skirmish {

/// Reads the configuration into Consts. Each throws a one-line reason that names the key at fault.
void ApplyConfig(const Json& config);
void LoadConfigFile(const std::string& path);

}  // namespace skirmish

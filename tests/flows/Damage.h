#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Json.h"

namespace skirmish {

/// One thing wrong with a message: a key that is missing, of the wrong type or out of range.
struct Damage {
    /// Each way to damage each value of `message`. Of a list only the first and the last entry are taken.
    static std::vector<Damage> AllOf(const Json& message);

    /// Does nothing to a message that has no such value.
    void ApplyTo(Json& message) const;
    std::string Text() const;

    Json::json_pointer where;
    /// None removes the value.
    std::optional<Json> replacement;
};

}  // namespace skirmish

#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include "platform/core/Json.h"
#include "platform/core/Text.h"

namespace skirmish {

/// Copying and printing JSON recurse, so nothing deeper than this is taken from the wire.
inline constexpr int kDeepestNesting = 64;

/// Throws unless `text` is a JSON object of bounded depth.
Json ParseJsonObject(std::string_view text);

/// A JSON number, or a text that holds one, as a `Number`. Throws when it is none or does not fit.
template <class Number>
Number WireNumber(const Json& value) {
    std::optional<Number> number;
    if (value.is_string()) {
        number = ParseNumber<Number>(value.get_ref<const std::string&>());
    } else if (value.is_number()) {
        std::string text = value.dump();
        if (text.ends_with(".0")) text.resize(text.size() - 2);
        number = ParseNumber<Number>(text);
    }
    if (!number) throw std::invalid_argument("not a number of the type wanted: " + JsonText(value));
    return *number;
}

}  // namespace skirmish

#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace skirmish {

/// Keeps keys in insertion order, because that order reaches the wire.
///
/// Read a required key with at(), which throws; operator[] on a const object with a missing key is undefined.
/// Copy with `=` or parentheses: `Json copy{other}` makes a one-element array.
using Json = nlohmann::ordered_json;

/// Compact JSON text. Unlike dump() it does not throw on text that is not valid UTF-8.
inline std::string JsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace skirmish

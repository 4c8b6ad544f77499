/*
 * Turns wire text into a JSON object in two passes: a flat scan bounds the nesting before the
 * parser builds anything.
 */
#include "net/socket/codec/WireJson.h"

namespace skirmish {
namespace {

bool NestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            inString = !inString;
        } else if (inString) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

Json ParseJsonObject(std::string_view text) {
    if (NestsTooDeeply(text)) throw std::invalid_argument("the body nests too deeply");
    // Bad text gives a discarded value, which is no object and fails below.
    Json value = Json::parse(text, nullptr, false);
    if (!value.is_object()) throw std::invalid_argument("the body is not a JSON object");
    return value;
}

}  // namespace skirmish

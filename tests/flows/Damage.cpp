/*
 * Walks a JSON message depth first and lists damages, each a pointer to a value with a substitute,
 * or with none for removal. The message itself stays whole while it is listed; ApplyTo later puts
 * one damage into another message that has a value at the same place.
 */
#include "Damage.h"

#include <limits>

namespace skirmish {
namespace {

std::vector<Json> Replacements(const Json& value) {
    using Int = std::numeric_limits<int>;
    if (value.is_number()) return {nullptr, "NaN", Json::array({1}), 0, -1, Int::max(), Int::min(), 1e38};
    if (value.is_string()) return {nullptr, "", "nowhere", 7, Json::object()};
    if (value.is_array()) return {nullptr, "text", Json::array(), Json{{"key", 1}}};
    return {nullptr, 7, Json::array({1})};
}

void Collect(const Json& value, const Json::json_pointer& where, std::vector<Damage>& all) {
    // The root has an empty pointer: it is walked into, but not itself replaced or removed.
    if (!where.empty()) {
        all.push_back({where, std::nullopt});
        for (const Json& replacement : Replacements(value)) {
            // A substitute equal to the present value damages nothing, so a 0 is not replaced by
            // 0.
            if (replacement != value) all.push_back({where, std::make_optional<Json>(replacement)});
        }
    }
    if (value.is_object()) {
        for (const auto& member : value.items()) Collect(member.value(), where / member.key(), all);
    } else if (value.is_array() && !value.empty()) {
        Collect(value.front(), where / 0, all);
        if (value.size() > 1) Collect(value.back(), where / (value.size() - 1), all);
    }
}

}  // namespace

std::vector<Damage> Damage::AllOf(const Json& message) {
    std::vector<Damage> all;
    Collect(message, Json::json_pointer(), all);
    return all;
}

void Damage::ApplyTo(Json& message) const {
    // Without this, message[where] would create a missing member, and the patch would throw on
    // removing one.
    if (!message.contains(where)) return;
    if (replacement) {
        message[where] = *replacement;
    } else {
        message.patch_inplace({{{"op", "remove"}, {"path", where.to_string()}}});
    }
}

std::string Damage::Text() const {
    return where.to_string() + (replacement ? " = " + replacement->dump() : " missing");
}

}  // namespace skirmish

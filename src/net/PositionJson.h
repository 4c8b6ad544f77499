#pragma once

#include "platform/core/JsonNumber.h"
#include "platform/core/Text.h"
#include "platform/core/Vec2.h"

namespace skirmish {

/// A map position as the game server takes it: "x" and "y" to two decimals, and a "z" of 0. Throws when not finite.
inline Json PositionJson(Vec2 position) {
    const auto twoDecimals = [](float metres) {
        return JsonNumber(ParseNumber<float>(fmt::format("{:.2f}", metres)).value());
    };
    return {{"x", twoDecimals(position.x)}, {"y", twoDecimals(position.y)}, {"z", 0}};
}

/// The body of the notification that an avatar has moved.
inline Json MoveJson(const std::string& id, Vec2 position) {
    Json body = {{"id", id}};
    body.update(PositionJson(position));
    return body;
}

}  // namespace skirmish

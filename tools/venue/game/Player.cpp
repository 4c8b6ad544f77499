/*
 * Turns a player and a position into the JSON that goes to clients, and a position back again.
 */
#include "venue/game/Player.h"

namespace skirmish::venue {

// The "bag" of a record lists the worn pieces, not what Player::bag holds.
Json Player::Record() const {
    Json pieces = Json::array();
    for (const auto& [type, piece] : worn) pieces.push_back(piece);
    const Json info = {{"name", account.nickName}, {"position", ToJson(position)},
                       {"group", Group()},         {"roleIndex", account.roleIndex},
                       {"state", state},           {"property", {{"blood", blood}, {"bullet", bullet}}}};
    return {{"id", Id()}, {"info", info}, {"bag", pieces}};
}

Json ToJson(Vec2 position) {
    // Rounds to two decimals: 1.236 becomes 1.24.
    const auto centimetres = [](double metres) { return std::round(metres * 100) / 100; };
    return {{"x", centimetres(position.x)}, {"y", centimetres(position.y)}, {"z", 0}};
}

Vec2 ToVec2(const Json& position) { return {position.at("x").get<float>(), position.at("y").get<float>()}; }

}  // namespace skirmish::venue

#pragma once

#include "venue/game/Room.h"

namespace skirmish::venue {

/// The items and points of one match, on the ground and in bags.
class Field {
public:
    explicit Field(Match& match) : match(match) {}

    /// A new record of a kind in the catalogue, such as "helmet_2", "mine" or "c4". Throws for an unknown key.
    Json Make(const std::string& key, Vec2 position = {});
    /// Puts a record on the ground and tells everyone. Gives its id.
    std::string Spawn(Json item);
    std::string Spawn(const std::string& key, Vec2 position) { return Spawn(Make(key, position)); }
    /// Puts a record into a bag. Gives its id.
    std::string Give(Player& player, Json item);
    /// Puts a mine or a bomb on the ground, armed.
    std::string Arm(const Player& owner, Json item, Vec2 position);
    /// Takes a record out of a bag; throws when it is not there.
    Json Take(Player& player, const std::string& id);
    /// Takes a record off the ground, as used.
    void UseUp(const std::string& id);
    void CallAirDrop(Vec2 position);

    void Lay(bool withItems);
    void Dress(Player& player);
    void ShowTo(const Player& player) const;

    ReplyCode Pick(Player& player, const std::string& id);
    ReplyCode Use(Player& player, const std::string& id, Vec2 position);
    ReplyCode Drop(Player& player, const std::string& id, Vec2 position);
    ReplyCode Equip(Player& player, const std::string& id);
    void EquipFromGround(Player& player, const std::string& id);
    void Trigger(const Player& player, const std::string& mineId);
    void Blast(Player& player, const std::string& mineId);
    void ClearMines(const Player& player, const Json& ids);

    std::map<std::string, Json> ground;

private:
    std::optional<Json> Lift(const Player& player, const std::string& id);
    void Wear(Player& player, const Json& piece);

    Match& match;
    std::map<std::string, Json> exploded;
    int lastNumber = 0;
};

}  // namespace skirmish::venue

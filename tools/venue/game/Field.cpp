/*
 * Keeps the match's items as JSON records and moves them between the ground, players' bags, worn
 * gear and the exploded mines, telling clients about most moves as it goes. Make creates a record
 * without placing it. Take and Lift remove one from a bag or from the ground, and Give, Spawn and
 * Wear put it somewhere new. Bag and ground are keyed by item id, worn gear by item type. An
 * item's state decides whether it can be picked up, so methods that move one also set it.
 */
#include "venue/game/Field.h"

#include <fmt/format.h>

#include <set>

#include "venue/Grounds.h"
#include "venue/game/Match.h"

namespace skirmish::venue {
namespace {

/// What each kind's record has beyond its id, place and state.
const Json& Catalogue() {
    // Parsed once, on the first call. Make looks its key up with at, so a key that is not listed
    // here throws.
    static const Json catalogue = Json::parse(R"({
        "helmet_1":      {"type": 2,   "name": "一级头盔", "level": 1, "defense": 0.3, "endurance": 80},
        "helmet_2":      {"type": 2,   "name": "二级头盔", "level": 2, "defense": 0.4, "endurance": 150},
        "helmet_3":      {"type": 2,   "name": "三级头盔", "level": 3, "defense": 0.55, "endurance": 230},
        "armor_1":       {"type": 3,   "name": "一级护甲", "level": 1, "defense": 0.3, "endurance": 100},
        "armor_2":       {"type": 3,   "name": "二级护甲", "level": 2, "defense": 0.4, "endurance": 180},
        "armor_3":       {"type": 3,   "name": "三级护甲", "level": 3, "defense": 0.55, "endurance": 250},
        "bag_1":         {"type": 4,   "name": "一级背包", "level": 1, "capacity": 100},
        "bag_2":         {"type": 4,   "name": "二级背包", "level": 2, "capacity": 150},
        "bag_3":         {"type": 4,   "name": "三级背包", "level": 3, "capacity": 200},
        "clip_common":   {"type": 5,   "name": "普通弹夹", "itemType": 1, "time": 2.5, "capacity": 150, "bulletNum": 150},
        "clip_fast":     {"type": 5,   "name": "快速弹夹", "itemType": 2, "time": 1, "capacity": 150, "bulletNum": 150},
        "signalBattery": {"type": 7,   "name": "信号电池", "time": 5, "signal": 50},
        "mine":          {"type": 8,   "name": "地雷", "radius": 3, "hurt": 60, "useTime": 1, "clearTime": 3},
        "c4":            {"type": 9,   "name": "C4", "radius": 10, "hurt": 100, "useTime": 5, "lifeTime": 45},
        "startPoint":    {"type": 10,  "name": "出生点"},
        "signalGun":     {"type": 11,  "name": "信号枪"},
        "bullets":       {"type": 13,  "name": "子弹", "hurt": 0},
        "bombSite":      {"type": 15,  "name": "埋包点"},
        "capturePoint":  {"type": 16,  "itemState": 2, "lifeTime": 60, "prepareTime": 3, "stayTime": 10},
        "bandage":       {"type": 17,  "name": "绷带", "value": 20, "duration": 4},
        "aidPacket":     {"type": 18,  "name": "急救包", "value": 0.8, "duration": 5},
        "medicalKit":    {"type": 19,  "name": "医疗箱", "value": 1, "duration": 5},
        "realive_card":  {"type": 20,  "name": "复活卡", "life": 5, "targetId": "", "targetGroup": 1},
        "dropPoint":     {"type": 100, "name": "空投点", "radius": 5},
        "plane":         {"type": 101, "name": "运输机"}
    })");
    return catalogue;
}

// Lay goes through this list three times for its 36 items. The mine is listed twice, which makes
// six mines and three of each other kind.
constexpr std::array kLoot = {"helmet_2", "bandage",   "armor_2", "mine",       "bullets",   "aidPacket",
                              "bag_2",    "clip_fast", "mine",    "medicalKit", "signalGun", "signalBattery"};

}  // namespace

Json Field::Make(const std::string& key, Vec2 position) {
    Json item = {{"id", fmt::format("i{}", ++lastNumber)}, {"ownerId", ""}, {"state", ITEM_STATE::SPAWN},
                 {"position", ToJson(position)},           {"weight", 5},   {"consume", true}};
    item.update(Catalogue().at(key));
    return item;
}

std::string Field::Spawn(Json item) {
    // Copies the id first, because the item is moved into the map before the id is returned.
    std::string id = item.at("id");
    for (const auto& player : match.room.players) {
        if (player.inGame) player.Push("OnSpawnItems", {{"type", 1}, {"data", Json::array({item})}});
    }
    ground[id] = std::move(item);
    return id;
}

std::string Field::Give(Player& player, Json item) {
    std::string id = item.at("id");
    item.update({{"state", ITEM_STATE::PICKED}, {"ownerId", player.Id()}});
    player.Push("OnBagAdd", {{"data", item}});
    player.bag[id] = std::move(item);
    return id;
}

// Expects an item that has already left its bag. The USED state keeps it on the ground but makes
// Lift refuse it, so an armed mine or bomb cannot be picked up.
std::string Field::Arm(const Player& owner, Json item, Vec2 position) {
    item.update({{"state", ITEM_STATE::USED}, {"ownerId", owner.Id()}, {"position", ToJson(position)}});
    match.room.Broadcast("OnUseItem", {{"data", item}});
    return Spawn(std::move(item));
}

Json Field::Take(Player& player, const std::string& id) {
    // An id that is not in the bag throws here, before any push has gone out.
    Json item = player.bag.at(id);
    player.Push("OnBagRemove", {{"id", id}});
    player.bag.erase(id);
    return item;
}

void Field::UseUp(const std::string& id) {
    // An id that is no longer on the ground is ignored, so using an item up twice sends one push.
    if (const auto item = ground.extract(id)) match.room.Broadcast("OnUseItem", {{"data", item.mapped()}});
}

void Field::CallAirDrop(Vec2 position) {
    const Json point = Make("dropPoint", position);
    Json plane = Make("plane", position + Vec2{-20, -8});
    plane["target"] = {{"id", point.at("id")}, {"pos", ToJson(position)}};
    // The client itself puts the cargo on its map when the plane arrives.
    for (Vec2 at = position - Vec2{2, 0}; const char* key : {"helmet_3", "armor_3", "bag_3"}) {
        const Json item = Make(key, at);
        plane["cargo"].push_back(item);
        // Stored directly instead of through Spawn, which would also push the item to the players
        // in the game. The three pieces lie at x - 2, x and x + 2 around the drop position.
        ground[item.at("id")] = item;
        at.x += 2;
    }
    match.room.Broadcast("OnAirDrop", {{"point", point}, {"air", plane}});
}

void Field::Lay(bool withItems) {
    std::set<int> teams;
    for (const auto& player : match.room.players) teams.insert(player.team);
    for (const int team : teams) {
        // Teams count from 1 and the start points from 0. A team without a start point throws.
        Json point = Make("startPoint", Grounds::kStartPoints.at(team - 1));
        point["index"] = team;
        ground[point.at("id")] = point;
    }
    constexpr int kItems = 36;
    constexpr float kGoldenAngle = 2.39996F;  // spreads them evenly
    for (int i = 0; withItems && i < kItems; ++i) {
        // The square root keeps the density even, since area grows with the square of the
        // distance. Item 8 lies at sqrt(9 / 36) = 0.5 of the full reach and item 35 at the edge,
        // on an ellipse of 28 by 24.
        const float reach = std::sqrt((static_cast<float>(i) + 1) / kItems);
        const float angle = kGoldenAngle * static_cast<float>(i);
        const Json item = Make(kLoot[i % kLoot.size()], Vec2{28 * std::cos(angle), 24 * std::sin(angle)} * reach);
        ground[item.at("id")] = item;
    }
}

void Field::Dress(Player& player) {
    for (const char* key : {"helmet_1", "armor_1", "bag_1", "clip_common"}) {
        const Json piece = Make(key);
        // Also creates the slot for this type. Equip and EquipFromGround refuse a type that has no
        // slot, so a player must be dressed before changing gear.
        player.worn[piece.at("type")] = piece;
    }
}

void Field::ShowTo(const Player& player) const {
    Json items = Json::array();
    for (const auto& [id, item] : ground) items.push_back(item);
    // Sends the whole ground in one push of type 2, where Spawn sends a single item with type 1.
    // An empty ground sends nothing.
    if (!items.empty()) player.Push("OnSpawnItems", {{"type", 2}, {"data", items}});
}

// Removes the item from the ground before announcing it, so a second request for the same id finds
// nothing. The caller then owns the record and must put it somewhere, or it is lost.
std::optional<Json> Field::Lift(const Player& player, const std::string& id) {
    const auto lying = ground.find(id);
    if (!player.IsStanding() || lying == ground.end() || lying->second.at("state") != ITEM_STATE::SPAWN)
        return std::nullopt;
    Json item = ground.extract(lying).mapped();
    item.update({{"state", ITEM_STATE::PICKED}, {"ownerId", player.Id()}});
    match.room.Broadcast("OnPickItem", {{"data", item}});
    return item;
}

ReplyCode Field::Pick(Player& player, const std::string& id) {
    const auto item = Lift(player, id);
    if (!item) return kRefused;
    // Bullets never enter the bag: they raise the player's count by 150, so 40 become 190.
    if (item->at("type") == ITEM_TYPE::BulletArray) {
        player.bullet += 150;
        player.Push("OnProperty", {{"bullet", player.bullet}});
    } else {
        Give(player, *item);
    }
    return kOk;
}

ReplyCode Field::Use(Player& player, const std::string& id, Vec2 position) {
    if (!player.IsStanding()) return kRefused;
    // A copy, because Take erases the bag entry while the record is still needed for the pushes
    // below.
    const Json item = player.bag.at(id);
    const ITEM_TYPE type = item.at("type");
    if (type == ITEM_TYPE::C4) {
        // The position must be set first, since Plant measures the distance to the sites from it.
        // Plant takes the bomb out of the bag itself, after its checks, so a refused attempt
        // leaves it there.
        player.position = position;
        return match.Plant(player, id);
    }
    if (type == ITEM_TYPE::Mine) {
        Arm(player, Take(player, id), position);
        return kOk;
    }
    player.Push("OnUseDrug", {{"id", id}});  // the client runs the effect, and needs the item in its bag for that
    Take(player, id);
    if (type == ITEM_TYPE::Bandage || type == ITEM_TYPE::SignalGun) match.room.Broadcast("OnUseItem", {{"data", item}});
    if (type == ITEM_TYPE::SignalGun) CallAirDrop(position + Vec2{0, 5});
    return kOk;
}

ReplyCode Field::Drop(Player& player, const std::string& id, Vec2 position) {
    Json item = Take(player, id);
    // Back to SPAWN and without an owner, so Lift accepts it again. There is no test for standing,
    // because BombMatch drops the bomb of dead players this way.
    item.update({{"state", ITEM_STATE::SPAWN}, {"ownerId", ""}, {"position", ToJson(position)}});
    Spawn(std::move(item));
    return kOk;
}

ReplyCode Field::Equip(Player& player, const std::string& id) {
    if (!player.worn.contains(player.bag.at(id).at("type"))) return kRefused;
    Wear(player, Take(player, id));
    return kOk;
}

void Field::EquipFromGround(Player& player, const std::string& id) {
    // The slot is checked before Lift, which removes the item and announces the pick. Refusing
    // afterwards would lose the piece.
    if (!ground.contains(id) || !player.worn.contains(ground.at(id).at("type"))) return;
    if (const auto piece = Lift(player, id)) Wear(player, *piece);
}

void Field::Wear(Player& player, const Json& piece) {
    // Overwrites the old piece, which goes neither to the bag nor to the ground.
    player.worn[piece.at("type")] = piece;
    player.Push("OnEquipChange", {{"data", piece}});
}

void Field::Trigger(const Player& player, const std::string& mineId) {
    auto mine = ground.extract(mineId);
    if (!mine) return;
    // Kept after it leaves the ground because Blast still needs its owner and damage. A second
    // trigger of the same mine finds nothing on the ground and returns above.
    exploded.insert(std::move(mine));
    match.room.Broadcast("OnTriggerItem", {{"id", player.Id()}, {"itemId", mineId}});
}

void Field::Blast(Player& player, const std::string& mineId) {
    // Throws unless Trigger has run for this mine. The record stays, so one explosion can hurt
    // several players, each through a call of its own.
    const Json& mine = exploded.at(mineId);
    match.room.Broadcast("OnHurt", {{"type", ITEM_TYPE::Mine}, {"id", player.Id()}, {"damage", mine.at("hurt")}});
    auto* owner = match.room.Find(mine.at("ownerId").get<std::string>());
    // If the mine's owner is not found in the room, the wounded player stands in as the one who
    // caused it.
    match.Wound(owner ? *owner : player, player, mine.at("hurt"), 2);
}

void Field::ClearMines(const Player& player, const Json& ids) {
    // Ids that are not on the ground are skipped by erase, yet the push still lists them as sent.
    for (const auto& id : ids) ground.erase(id.get<std::string>());
    match.room.Broadcast("OnItemClear", {{"type", ITEM_TYPE::Mine}, {"id", player.Id()}, {"items", ids}});
}

}  // namespace skirmish::venue

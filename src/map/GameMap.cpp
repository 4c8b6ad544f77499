/*
 * Builds the match map under one root object and keeps registries that lead from an id to an item
 * on it. Init takes the description; LoadAssets creates the root, the circle for one game type,
 * the elements and, last, the ground, after waiting for its picture. Items can be added once the
 * root exists and are taken off by id. Rule and name events edit the stored description, which
 * Export writes out with the elements' own records. UnloadAssets ends the subscriptions and
 * destroys the root.
 */
#include "map/GameMap.h"

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/items/ItemKinds.h"
#include "battle/items/MapItemBase.h"
#include "battle/points/GameCircle.h"
#include "framework/Logger.h"
#include "framework/MessageLines.h"
#include "framework/Utils.h"
#include "map/DownloadManager.h"
#include "map/MapGround.h"
#include "map/elements/MapElement.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "platform/scene/Stage.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {
namespace {

constexpr auto kCirclePath = "Prefabs/GameItems/gamecircle.prefab";
constexpr qreal kVisibleAreaFactor = 50;  // times the ground's extent

/// Null without a local avatar.
Inventory* LocalInventory() {
    const auto& avatar = PlayerManager::Instance().localPlayerComponent;
    return avatar ? avatar->inventory : nullptr;
}

// Null for an unknown id, and also for an entry whose handle no longer yields an item. Register
// therefore lets a new item take over such an entry.
template <class Registry>
MapItemBase* Lookup(const Registry& registry, const std::string& id) {
    const auto entry = registry.find(id);
    return entry == registry.end() ? nullptr : entry->second.Get();
}

/// The first item of an id stays. A second is destroyed, since no removal would ever reach it.
template <class Registry>
bool Register(Registry& registry, MapItemBase& item) {
    if (Lookup(registry, item.id)) {
        Logger::LogError("AddMapItem: the id {} is already on the map", item.id);
        item.Object().Destroy();
        return false;
    }
    registry[item.id] = &item;
    return true;
}

}  // namespace

void GameMap::Init(GameMapInfo info) {
    mapInfo = std::move(info);
    SubscribeEvents();
}

void GameMap::SubscribeEvents() {
    // Both Init and LoadAssets come here; the flag keeps a second call from subscribing every
    // handler twice. UnloadAssets resets it, so that a later load subscribes anew.
    if (std::exchange(isSubscribed, true)) return;
    auto& bus = EventManager::Instance();
    bus.Subscribe(MapEvents::OnRuleAdd, MapEvents::kGroup, this, &GameMap::OnRuleAdd);
    bus.Subscribe(MapEvents::OnRuleRemove, MapEvents::kGroup, this, &GameMap::OnRuleRemove);
    bus.Subscribe(MapEvents::OnNameChange, MapEvents::kGroup, this, &GameMap::OnNameChange);
    bus.Subscribe(UIEvents::OnRemoveMapItem, Group::UI, this, &GameMap::OnRemoveMapItem);
    bus.Subscribe(NetEvents::OnAirDrop, Group::UI, this, &GameMap::OnAirDrop);
}

Task<> GameMap::LoadAssets() {
    // A game that starts again over the results of the last has its scene's exit unload this map before it loads.
    SubscribeEvents();
    // Whatever an earlier load built goes with its root, and the handles to its elements are
    // dropped before new ones are added.
    mapRoot.Destroy();
    elements.clear();
    mapRoot = SceneObject::Create("MapRoot", Stage::Instance().World());
    if (PlayerManager::Instance().IsGameType({GAME_TYPE::HuangYe})) LoadCircle();
    // Ahead of the wait for the picture, so that a save never finds them missing.
    for (const auto& info : mapInfo.elementInfos) Guarded([&] { AddMapElement(info); });
    co_await LoadGround();
}

void GameMap::UnloadAssets() {
    EventManager::Instance().UnsubscribeAll(this);
    isSubscribed = false;
    mapItems.clear();
    mapRoot.Destroy();
}

void GameMap::LoadCircle() {
    const auto room = PlayerManager::Instance().curRoomInfo;
    const SceneObject object = Utils::LoadAsset(kCirclePath, mapRoot);
    object.SetName("GameCircle");
    object.SetOrder(MapOrder::circle);
    circle = &object.AddComponent<GameCircle>();
    circle->SetData(room->circleData);
    // The room gives the origin in pixels, while the circle is placed in metres.
    const Vec2 origin = room->areaOrigin / MapGround::kPixelsPerMetre;
    circle->SetOffset(origin.x, origin.y);
}

Task<> GameMap::LoadGround() {
    // The room is kept in a local across the wait, so that the picture and the origin used below
    // come from the same room.
    const auto room = PlayerManager::Instance().curRoomInfo;
    if (room) co_await DownloadManager::Instance().ReadLocalMap();

    ground = Utils::LoadAsset(MapGround::kTemplate, mapRoot);
    ground.SetName("Ground");
    ground.SetOrder(MapOrder::background);
    auto& view = ground.AddComponent<MapGround>();
    // The ground takes the picture over, so that its memory goes with the map and does not stay with the room.
    if (room) view.SetPicture(std::exchange(room->mapTex, {}), room->areaOrigin);
}

std::optional<QRectF> GameMap::GetVisibleArea() const {
    const auto* view = ground.GetComponent<MapGround>();
    if (!view) return std::nullopt;
    // An extent of 100 by 60 gives an area of 5000 by 3000 around the same centre. There is no
    // area while the ground has no MapGround.
    QRectF area({}, view->Extent().size() * kVisibleAreaFactor);
    area.moveCenter(view->Extent().center());
    return area;
}

void GameMap::AddMapItem(const Json& item, int spawnType) {
    Logger::Log("AddMapItem: " + JsonText(item));
    Guarded([&] {
        if (!mapRoot) throw std::runtime_error("AddMapItem: the map is not loaded");
        // The way tells which registry the new object belongs in: items are found through
        // GetMapItem, air drop points through GetAirDropItem. Any other kind is built but not
        // registered here.
        const BuiltMapObject built = BuildMapObject(item, mapRoot);
        if (built.way == MapWay::Item) AddItems(*built.item, spawnType);
        if (built.way == MapWay::AirDropPoint) Register(dropItems, *built.item);
    });
}

void GameMap::AddItems(MapItemBase& item, int spawnType) {
    item.Show(false);
    // A refused item has already been told to destroy itself, so nothing below may touch it.
    if (!Register(mapItems, item)) return;

    // Only a SPAWN item added with kAnnouncedSpawn is announced to the player. A USED one is
    // accepted in silence, and any other state is logged, though the item stays registered.
    const ITEM_STATE state = item.info->state;
    if (state == ITEM_STATE::SPAWN && spawnType == kAnnouncedSpawn) {
        const auto text = InRed(item.info->name) + InYellow(" 已刷新 ");
        PostLogLine(MsgTextType::Notice, text);
    } else if (state != ITEM_STATE::SPAWN && state != ITEM_STATE::USED) {
        Logger::LogError("未处理的物品状态 " + item.id);
    }
}

MapItemBase* GameMap::GetMapItem(const std::string& itemId) const { return Lookup(mapItems, itemId); }

MapItemBase* GameMap::GetAirDropItem(const std::string& itemId) const { return Lookup(dropItems, itemId); }

// The entry leaves the registry before the object is destroyed, so a lookup made meanwhile no
// longer finds it. The result tells whether the id was registered, even if its object was already
// gone.
bool GameMap::DestroyItem(const std::string& itemId) {
    const auto entry = mapItems.extract(itemId);
    if (entry && entry.mapped()) entry.mapped()->Object().Destroy();
    return !entry.empty();
}

// The id is taken by value, because a caller may pass the id held by the very item that is
// destroyed here. The inventory lets go of the item while it still exists.
void GameMap::RemoveGameMapItem(std::string itemId) {
    if (!GetMapItem(itemId)) return;
    if (auto* inventory = LocalInventory()) inventory->RemoveFromAllDetect(itemId);
    DestroyItem(itemId);
}

void GameMap::OnRemoveMapItem(const Json& item) {
    if (!DestroyItem(Utils::ToText(item.at("id")))) Logger::LogError("从地图上移除无效的物品: " + JsonText(item));
}

void GameMap::OnAirDrop(const Json& drop) {
    // Both parts are read before either is added: at() throws when one is missing, and then no
    // half of the drop is placed.
    const Json& point = drop.at("point");
    const Json& air = drop.at("air");
    AddMapItem(point, kAnnouncedSpawn);
    AddMapItem(air, kAnnouncedSpawn);
}

void GameMap::RemoveMines() {
    const auto* inventory = LocalInventory();
    if (!inventory) return;
    Json ids = Json::array();
    for (const auto& mine : inventory->detectMines) {
        // Entries can be null, and only mines already in use are sent to be cleared. With none of
        // them, no request goes out.
        if (mine && mine->info->type == ITEM_TYPE::Mine && mine->IsUsed()) ids.push_back(mine->id);
    }
    if (ids.empty()) return;
    NetManager::Instance().Send(Routes::clearMines, {{"items", ids}}, Bind(this, &GameMap::OnClearCallback));
}

// The local list is emptied only once the server has replied. The inventory is looked up again,
// since the avatar may have gone in the meantime.
void GameMap::OnClearCallback(const Json& /*reply*/) {
    if (auto* inventory = LocalInventory()) inventory->detectMines.clear();
}

MapElement& GameMap::AddMapElement(const MapElementInfo& info) {
    MapElement& element = MapElement::Create(info, mapRoot);
    // The element hangs under the root and goes with it; the list keeps only a handle for Export.
    elements.emplace_back(&element);
    return element;
}

void GameMap::OnRuleAdd(int rule) {
    // A rule already present is not added twice: adding 3 to {1, 3} changes nothing.
    if (std::ranges::count(mapInfo.ruleTypes, rule) == 0) mapInfo.ruleTypes.push_back(rule);
}

void GameMap::OnRuleRemove(int rule) { std::erase(mapInfo.ruleTypes, rule); }

void GameMap::OnNameChange(const std::string& name) { mapInfo.name = name; }

Json GameMap::Export() const {
    Json records = Json::array();
    for (const auto& element : elements) records.push_back(element->Export());
    // A copy is sorted, so the export does not depend on the order in which rules were added: {3,
    // 1} is written as [1, 3], while mapInfo keeps its own order.
    std::vector<int> rules = mapInfo.ruleTypes;
    std::ranges::sort(rules);

    Json description = {{"background", mapInfo.mapGroundName},
                        {"elements", records},
                        {"rules", rules},
                        {"name", mapInfo.name},
                        {"id", mapInfo.id}};
    Logger::Log("export map: " + JsonText(description));
    return description;
}

}  // namespace skirmish

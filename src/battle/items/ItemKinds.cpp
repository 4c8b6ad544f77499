/*
 * Turns a server record into an object on the map, or an item type into an empty bag record. Both
 * ways go through one table that gives each type its prefab, its way onto the map and the
 * functions that create its classes. BuildMapObject loads the prefab, positions and orders it,
 * then branches: items get a record and a component, points get a component that reads the JSON
 * itself. The caller learns from the returned way where to register the result.
 */
#include "battle/items/ItemKinds.h"

#include <map>

#include "battle/items/FindOnMap.h"
#include "battle/items/kinds/AidPacket.h"
#include "battle/items/kinds/AirDropPoint.h"
#include "battle/items/kinds/AirPlane.h"
#include "battle/items/kinds/Armor.h"
#include "battle/items/kinds/Bag.h"
#include "battle/items/kinds/Bandage.h"
#include "battle/items/kinds/BulletArray.h"
#include "battle/items/kinds/C4.h"
#include "battle/items/kinds/Clip.h"
#include "battle/items/kinds/Helmet.h"
#include "battle/items/kinds/MedicalKit.h"
#include "battle/items/kinds/Mine.h"
#include "battle/items/kinds/RealiveCard.h"
#include "battle/items/kinds/SignalBattery.h"
#include "battle/items/kinds/SignalGun.h"
#include "battle/points/C4Point.h"
#include "battle/points/StartPoint.h"
#include "battle/points/StayPoint.h"
#include "framework/Logger.h"
#include "framework/Utils.h"
#include "map/GameMap.h"

namespace skirmish {

namespace {

// One row of the table. Items fill createInfo and addItem, points fill addPoint, and the rest
// stays null. Check way or fitsInBag before calling through a pointer.
struct ItemKind {
    const char* templateName;
    MapWay way;
    bool fitsInBag = false;
    std::shared_ptr<GameItemBaseInfo> (*createInfo)() = nullptr;
    MapItemBase& (*addItem)(const SceneObject&) = nullptr;
    MapPoint& (*addPoint)(const SceneObject&) = nullptr;
};

// The lambdas capture nothing, so they convert to the plain function pointers of ItemKind; the
// classes are fixed by the template arguments.
template <class Info, class Item>
ItemKind MapOnly(const char* templateName, MapWay way = MapWay::Item) {
    return {.templateName = templateName,
            .way = way,
            .createInfo = []() -> std::shared_ptr<GameItemBaseInfo> { return std::make_shared<Info>(); },
            .addItem = [](const SceneObject& object) -> MapItemBase& { return object.AddComponent<Item>(); }};
}

// Same row as MapOnly with the default way, but CreateBagItemInfo accepts it too.
template <class Info, class Item>
ItemKind Carried(const char* templateName) {
    ItemKind kind = MapOnly<Info, Item>(templateName);
    kind.fitsInBag = true;
    return kind;
}

template <class T>
ItemKind Point(const char* templateName) {
    return {.templateName = templateName, .way = MapWay::Point, .addPoint = [](const SceneObject& object) -> MapPoint& {
                return object.AddComponent<T>();
            }};
}

// A type without a row is unknown to both public functions. The string is part of the prefab's
// file name, so it must match the asset exactly, including its case.
const std::map<ITEM_TYPE, ItemKind> kKinds = {
    {ITEM_TYPE::Helmet, Carried<HelmetGameItemInfo, HelmetMapItem>("helmet")},
    {ITEM_TYPE::Armor, Carried<ArmorGameItemInfo, ArmorMapItem>("armor")},
    {ITEM_TYPE::Bag, Carried<BagGameItemInfo, BagMapItem>("bag")},
    {ITEM_TYPE::Clip, Carried<ClipGameItemInfo, ClipMapItem>("clip")},
    {ITEM_TYPE::SignalBattery, Carried<SignalBatteryGameItemInfo, SignalBatteryMapItem>("signalBattery")},
    {ITEM_TYPE::Mine, Carried<MineGameItemInfo, MineMapItem>("mine")},
    {ITEM_TYPE::C4, Carried<C4GameItemInfo, C4MapItem>("C4")},
    {ITEM_TYPE::SignalGun, Carried<SignalGunGameItemInfo, SignalGunMapItem>("signalGun")},
    {ITEM_TYPE::Bandage, Carried<BandageGameItemInfo, BandageMapItem>("bandage")},
    {ITEM_TYPE::AidPacket, Carried<AidPacketGameItemInfo, AidPacketMapItem>("aidPacket")},
    {ITEM_TYPE::MedicalKit, Carried<MedicalKitGameItemInfo, MedicalKitMapItem>("medicalKit")},
    {ITEM_TYPE::ReAliveCard, Carried<RealiveCardGameItemInfo, RealiveCardMapItem>("realivecard")},
    {ITEM_TYPE::BulletArray, MapOnly<BulletArrayGameItemInfo, BulletArrayMapItem>("bulletarray")},
    {ITEM_TYPE::AirDropPoint,
     MapOnly<AirDropPointGameItemInfo, AirDropPointMapItem>("AirDropPoint", MapWay::AirDropPoint)},
    {ITEM_TYPE::AirPlane, MapOnly<AirPlaneGameItemInfo, AirPlaneMapItem>("AirPlane", MapWay::Aircraft)},
    {ITEM_TYPE::StartPoint, Point<StartPoint>("startpoint")},
    {ITEM_TYPE::C4Point, Point<C4Point>("minepoint")},
    {ITEM_TYPE::StayPoint, Point<StayPoint>("staypoint")},
};

// Only start points have team variants: index 1 gives "Prefabs/GameItems/startpointa.prefab",
// index 2 gives "startpointb.prefab", and another index gives the plain "startpoint.prefab". The
// type must be in the table, or at() throws.
std::string TemplatePath(ITEM_TYPE type, const Json& record) {
    const int team = type == ITEM_TYPE::StartPoint ? Utils::GetJsonInt(record, "index") : 0;
    return fmt::format("Prefabs/GameItems/{}{}.prefab", kKinds.at(type).templateName,
                       team == 1 ? "a" : (team == 2 ? "b" : ""));
}

// Air drop points have a way of their own but are drawn in the same order as ordinary items.
int DrawOrder(MapWay way) {
    if (way == MapWay::Point) return MapOrder::point;
    return way == MapWay::Aircraft ? MapOrder::aircraft : MapOrder::item;
}

// Both coordinates are required: at() throws on a missing key, and BuildMapObject then destroys
// the object.
void SetItemPostion(const Json& record, const SceneObject& object) {
    const Json& position = record.at("position");
    object.SetPosition({Utils::ToFloat(position.at("x")), Utils::ToFloat(position.at("y"))});
}

MapItemBase& SetUpItem(const ItemKind& kind, const SceneObject& object, const Json& record) {
    const auto info = kind.createInfo();
    // The base SetData does not read ownerId, so it is taken here. Without the key it stays empty.
    if (record.contains("ownerId")) info->ownerId = Utils::GetJsonString(record, "ownerId");
    info->SetData(record);
    MapItemBase& item = kind.addItem(object);
    item.SetInfo(info);
    // Activation comes last, so the item already holds its record by then.
    object.SetActive(true);
    return item;
}

// The new point must have its data before the search, because IsSamePoint compares it with the
// others.
void SetUpPoint(const ItemKind& kind, const SceneObject& object, const Json& record) {
    MapPoint& point = kind.addPoint(object);
    point.SetData(record);
    // The map keeps no register of points, so one that is sent again replaces its earlier self here.
    for (MapPoint* other : FindOnMap<MapPoint>(object.Parent())) {
        // The new point is itself under the parent being searched, so it has to be left out or it
        // would destroy itself.
        if (other != &point && other->IsSamePoint(point)) other->Object().Destroy();
    }
}

}  // namespace

BuiltMapObject BuildMapObject(const Json& record, const SceneObject& mapRoot) {
    const auto type = static_cast<ITEM_TYPE>(Utils::ToInt(record.at("type")));
    // This comes before the check of the map root, so an unknown type is logged and skipped even
    // when no map is loaded.
    if (!kKinds.contains(type)) {
        Logger::LogError("AddMapItem: unknown Game item type: " + JsonText(record));
        return {};
    }
    if (!mapRoot) throw std::runtime_error("the map is not loaded");

    const ItemKind& kind = kKinds.at(type);
    // Loading stays outside the try block: if it throws, there is no object yet to destroy.
    const SceneObject object = Utils::LoadAsset2(TemplatePath(type, record), mapRoot);
    try {
        SetItemPostion(record, object);
        object.SetOrder(DrawOrder(kind.way));
        if (kind.way != MapWay::Point) return {kind.way, &SetUpItem(kind, object, record)};
        SetUpPoint(kind, object, record);
        return {kind.way};
    } catch (...) {
        // The prefab is already under the map root, so a record that fails halfway would leave a
        // half-built object there. The error still reaches the caller.
        object.Destroy();
        throw;
    }
}

std::shared_ptr<GameItemBaseInfo> CreateBagItemInfo(ITEM_TYPE type) {
    const auto kind = kKinds.find(type);
    // fitsInBag is tested before the call because point rows have a null createInfo. A bullet
    // array has one but does not fit in the bag, so it gives null as well.
    return kind != kKinds.end() && kind->second.fitsInBag ? kind->second.createInfo() : nullptr;
}

}  // namespace skirmish

#pragma once

#include <QRectF>
#include <map>
#include <optional>

#include "framework/ObjectBase.h"
#include "map/GameMapInfo.h"
#include "platform/core/Task.h"
#include "platform/scene/SceneObject.h"

namespace skirmish {

class GameCircle;
class MapElement;
class MapItemBase;

/// The drawing order of what lies under the map root.
namespace MapOrder {
inline constexpr int background = -1;
inline constexpr int elem = 1;
inline constexpr int circle = 10;
inline constexpr int point = 20;
inline constexpr int item = 30;
inline constexpr int aircraft = 40;
inline constexpr int dragged = 1000;
}  // namespace MapOrder

/// What the editor tells the map it edits.
namespace MapEvents {
inline constexpr auto kGroup = "GameMap";
inline constexpr auto OnRuleAdd = "OnRuleAdd";        // int
inline constexpr auto OnRuleRemove = "OnRuleRemove";  // int
inline constexpr auto OnNameChange = "OnNameChange";  // text
}  // namespace MapEvents

/// One loaded map, in a match or in the editor: the venue's picture, the circle, the editor's elements and all that
/// the server puts on the map, with the registries by which items are found and removed.
class GameMap : public ObjectBase {
public:
    /// The spawn type of an item that is announced by itself. A mass spawn is announced once, by whoever reports it.
    static constexpr int kAnnouncedSpawn = 1;

    void Init(GameMapInfo info);
    /// Takes up the map's subscriptions again if an unloading has ended them.
    Task<> LoadAssets();
    /// Destroys the map's objects and ends its subscriptions.
    void UnloadAssets();

    /// Builds and registers the object for a server record. A failure is logged.
    void AddMapItem(const Json& item, int spawnType);
    MapItemBase* GetMapItem(const std::string& itemId) const;
    MapItemBase* GetAirDropItem(const std::string& itemId) const;
    /// Also takes it off the local avatar's lists. An unknown id is ignored.
    void RemoveGameMapItem(std::string itemId);
    /// Asks the server to clear the armed mines that the local player has found.
    void RemoveMines();

    MapElement& AddMapElement(const MapElementInfo& info);
    /// The map description as the web service stores it.
    Json Export() const;

    /// The area that the camera keeps in sight, in metres; none before the ground exists.
    std::optional<QRectF> GetVisibleArea() const;

    GameMapInfo mapInfo;  ///< with the name and rules as edited
    bool isNew = false;
    SceneObject mapRoot;
    SceneObject ground;
    Weak<GameCircle> circle;
    std::vector<Weak<MapElement>> elements;

private:
    using Registry = std::map<std::string, Weak<MapItemBase>>;

    void SubscribeEvents();
    void LoadCircle();
    Task<> LoadGround();
    void AddItems(MapItemBase& item, int spawnType);
    bool DestroyItem(const std::string& itemId);

    void OnRuleAdd(int rule);
    void OnRuleRemove(int rule);
    void OnNameChange(const std::string& name);
    void OnRemoveMapItem(const Json& item);
    void OnAirDrop(const Json& drop);
    void OnClearCallback(const Json& reply);

    Registry mapItems;
    Registry dropItems;
    bool isSubscribed = false;
};

}  // namespace skirmish

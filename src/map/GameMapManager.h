#pragma once

#include "framework/MonoSingleton.h"
#include "map/GameMap.h"

namespace skirmish {

/// Owns the current map, and stores the venue's maps through the web service.
class GameMapManager : public MonoSingleton<GameMapManager> {
public:
    /// These replace the current map, whose objects and subscriptions end.
    void CreateMap(GameMapInfo info);
    void CreateDefaultMap();

    /// Builds the current map; fails when there is none.
    Task<> LoadMap();
    /// Puts the view on the map's origin, where it stays until a camera takes it over.
    void SetupCamera();
    /// The map stays current, empty.
    void UnloadAssets();

    // Without a current map these log an error and do nothing.
    void AddGameMapItem(const Json& item, int spawnType);
    void RemoveGameMapItem(const std::string& id);
    MapItemBase* GetMapItem(const std::string& id) const;
    MapItemBase* GetAirDropItem(const std::string& id) const;

    std::optional<QRectF> GetVisibleArea() const;
    /// Empty when no map is loaded.
    SceneObject MapRoot() const { return curMap ? curMap->mapRoot : SceneObject(); }

    // The editor

    void OnCreateElement(MapElementType type);
    static MapElementInfo CreateDefaultElementInfo(MapElementType type);
    /// True when no map is left to save. A failure shows its tip and keeps the map.
    Task<bool> SaveMap();
    void OnCancelSaveMap() { DropMap(); }

    // The venue's stored maps

    /// A failed query leaves `mapInfos` as it was.
    Task<> QueryMaps();
    void AddGameMapInfo(const Json& row);
    /// A failure shows its tip.
    Task<bool> DeleteMap(std::string id);

    std::unique_ptr<GameMap> curMap;
    std::vector<GameMapInfo> mapInfos;

private:
    void OnDestroy() override { DropMap(); }
    void DropMap();
    GameMap* CheckedMap() const;
};

}  // namespace skirmish

/*
 * Fills the map list from GameMapManager and wires the screen's two buttons. Refresh waits for the
 * query and then reads the manager's shared mapInfos, not a result of its own, so overlapping
 * refreshes show the same latest list.
 */
#include "map/list/MapPanel.h"

#include "framework/scenes/GameSceneManager.h"
#include "map/GameMapManager.h"
#include "map/list/MapInfoCell.h"

namespace skirmish {

void MapListPanel::OnCreate() { rows = RowList(Find("MapList/Content"), "UI/Prefabs/Map/MapInfoCell.prefab"); }

Task<> MapListPanel::Refresh() {
    // Old rows go at once, so none can be clicked while the query runs.
    rows.Clear();
    Object().Set("loading", true);
    co_await GameMapManager::Instance().QueryMaps();
    Object().Set("loading", false);
    rows.Clear();  // an earlier query may have filled it meanwhile
    for (const auto& info : GameMapManager::Instance().mapInfos) rows.Add<MapInfoCell>(info);
}

void MapPanel::OnCreate() {
    Find<Button>("TopMenu/BackBtn").OnClick(this, [] {
        GameSceneManager::Instance().LoadScene(SceneNames::lobby, SceneType::Lobby);
    });
    Find<Button>("TopMenu/CreateBtn").OnClick(this, [] {
        // The default map must be created before the editor scene is asked for.
        GameMapManager::Instance().CreateDefaultMap();
        GameSceneManager::Instance().LoadScene(SceneNames::mapedit, SceneType::MapEdit);
    });
    Find("MapListPanel").AddComponent<MapListPanel>();
}

}  // namespace skirmish

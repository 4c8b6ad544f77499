/*
 * Offers the editor's element kinds and adds the chosen one to the map. MapEditMenu makes a button
 * for each entry; a click sends the button itself in an event, and the detail panel filled from
 * its data calls the map manager when the operator selects.
 */
#include "map/editor/MapEditMenu.h"

#include "framework/Logger.h"
#include "framework/ui/RowList.h"
#include "map/GameMapManager.h"
#include "map/editor/MapEditEvents.h"
#include "map/editor/MapEditScene.h"

namespace skirmish {

void MapEditMenu::OnCreate() {
    const MapMenuItemInfo entries[] = {
        {"tile", MapElementType::Tile, "地块", "Pics/Map/tile.png", "标出场地里的一处掩体或建筑。"},
        {"startPoint", MapElementType::StartPoint, "出发点", "Pics/Map/startPoint.png", "标出队伍集合、出发的位置。"},
        {"spawnPoint", MapElementType::SpawnPoint, "刷新点", "Pics/Map/spawnPoint.png", "标出物资刷新的位置。"},
    };
    const RowList buttons(Find("Content"), "UI/Prefabs/Map/MapMenuItem.prefab");
    for (const auto& entry : entries) buttons.Add<MapMenuItem>(entry);
}

void MapMenuItem::SetData(MapMenuItemInfo info) {
    // info has been moved from after this, so the lines below read data.
    data = std::move(info);
    Object().SetName(data.id);
    Find<Label>("Title").SetText(data.title);
    Find<Picture>("Icon").SetPath(data.picture);
}

void MapMenuItem::OnCreate() { Button(Object()).OnClick(this, &MapMenuItem::ItemClick); }

void MapMenuItem::ItemClick() {
    Logger::Log("item click:  " + data.id);
    Fire(MapEditEvents::ShowMapMenuItemInfo, Group::UI, this);
}

void MapMenuItemInfoPanel::OnCreate() {
    Find<Button>("Center/Select").OnClick(this, &MapMenuItemInfoPanel::OnSelect);
    Find<Button>("Center/Cancel").OnClick(this, [this] { Object().Destroy(); });
}

void MapMenuItemInfoPanel::SetData(const MapMenuItemInfo& info) {
    // Only the type is kept; the texts go straight to the labels, so the panel does not need the
    // button afterwards.
    type = info.type;
    Find<Label>("Center/Title").SetText(info.title);
    Find<Label>("Center/Desc").SetText(info.desc);
    Find<Picture>("Center/Item/Icon").SetPath(info.picture);
}

void MapMenuItemInfoPanel::OnSelect() {
    Object().Destroy();
    GameMapManager::Instance().OnCreateElement(type);
    // The new element lies at the map's origin, which may be out of sight after a pan.
    MapEditScene::RecenterCamera();
}

}  // namespace skirmish

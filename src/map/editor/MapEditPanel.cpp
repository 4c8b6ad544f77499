/*
 * Puts the editor's screen together: it adds the behaviours to the template's children and answers
 * the events that ask for the properties or for a kind's details. It hears them only while shown,
 * since OnHide ends the subscriptions.
 */
#include "map/editor/MapEditPanel.h"

#include "framework/Logger.h"
#include "map/editor/MapEditEvents.h"
#include "map/editor/MapEditMenu.h"
#include "map/editor/MapEditTopMenu.h"
#include "map/editor/MapInfoPanel.h"

namespace skirmish {

void MapEditPanel::OnCreate() {
    Find("MapEditMenu").AddComponent<MapEditMenu>();
    Find("MapEditTopMenu").AddComponent<MapEditTopMenu>();
    Find("MapInfoPanel").AddComponent<MapInfoPanel>();
}

void MapEditPanel::OnShow() {
    Subscribe(MapEditEvents::OnShowMapInfoPanel, MapEditEvents::kGroup, &MapEditPanel::OnShowMapInfoPanel);
    Subscribe(MapEditEvents::ShowMapMenuItemInfo, Group::UI, &MapEditPanel::OnShowMapMenuItemInfo);
}

void MapEditPanel::OnShowMapMenuItemInfo(MapMenuItem* item) {
    // At most one detail panel stands at a time.
    curItemInfoPanel.Destroy();
    Logger::Log("creatre new info ... ");
    curItemInfoPanel = Utils::LoadAsset("UI/Prefabs/MapEdit/MapMenuItemInfoPanel.prefab", Object());
    curItemInfoPanel.AddComponent<MapMenuItemInfoPanel>().SetData(item->Data());
}

}  // namespace skirmish

#pragma once

#include "framework/ui/PanelCanvas.h"

namespace skirmish {

class MapMenuItem;

/// The editor's screen: the top bar, the element menu with its detail panel, and the map's properties.
class MapEditPanel : public BehaviorBase {
public:
    static constexpr auto kTemplate = "UI/Prefabs/MapEdit/MapEditPanel.prefab";

private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { UnsubscribeAll(); }

    void OnShowMapInfoPanel(bool show) { Find("MapInfoPanel").SetActive(show); }
    void OnShowMapMenuItemInfo(MapMenuItem* item);

    SceneObject curItemInfoPanel;
};

using MapEditCanvas = PanelCanvas<MapEditPanel>;

}  // namespace skirmish

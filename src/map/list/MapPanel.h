#pragma once

#include "framework/ui/PanelCanvas.h"
#include "framework/ui/RowList.h"

namespace skirmish {

/// The venue's stored maps, queried afresh whenever the list is shown.
class MapListPanel : public BehaviorBase {
private:
    void OnCreate() override;
    void OnShow() override { Refresh(); }
    Task<> Refresh();

    RowList rows;
};

/// The map list's screen: the list, the way back and the way to a new map.
class MapPanel : public BehaviorBase {
public:
    static constexpr auto kTemplate = "UI/Prefabs/Map/MapPanel.prefab";

private:
    void OnCreate() override;
};

using MapCanvas = PanelCanvas<MapPanel>;

}  // namespace skirmish

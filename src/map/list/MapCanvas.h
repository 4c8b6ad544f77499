#pragma once

#include "framework/ui/RowList.h"
#include "framework/ui/ScreenCanvas.h"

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
private:
    void OnCreate() override;
};

class MapCanvas : public ScreenCanvas {
public:
    Task<> LoadAssets() override;
};

}  // namespace skirmish

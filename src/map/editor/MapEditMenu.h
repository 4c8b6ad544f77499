#pragma once

#include "framework/BehaviorBase.h"
#include "map/elements/MapElementInfo.h"

namespace skirmish {

/// One kind of element that the editor offers.
struct MapMenuItemInfo {
    std::string id;
    MapElementType type = MapElementType::None;
    std::string title;
    std::string picture;
    std::string desc;
};

/// The bar of element kinds.
class MapEditMenu : public BehaviorBase {
private:
    void OnCreate() override;
};

/// One button of that bar.
class MapMenuItem : public BehaviorBase {
public:
    void SetData(MapMenuItemInfo info);
    const MapMenuItemInfo& Data() const { return data; }

private:
    void OnCreate() override;
    void ItemClick();

    MapMenuItemInfo data;
};

/// Describes a kind, and adds one of it to the map.
class MapMenuItemInfoPanel : public BehaviorBase {
public:
    void SetData(const MapMenuItemInfo& info);

private:
    void OnCreate() override;
    void OnSelect();

    MapElementType type = MapElementType::None;
};

}  // namespace skirmish

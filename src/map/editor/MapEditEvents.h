#pragma once

/// What the parts of the editor's screen tell its panel.
namespace skirmish::MapEditEvents {

inline constexpr auto kGroup = "MapEditPanel";
inline constexpr auto OnShowMapInfoPanel = "OnShowMapInfoPanel";    // bool
inline constexpr auto ShowMapMenuItemInfo = "ShowMapMenuItemInfo";  // MapMenuItem*, in the group "UI"

}  // namespace skirmish::MapEditEvents

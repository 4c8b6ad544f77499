#pragma once

/// The group "DevicePanel", in which the parts of a device screen talk to each other.
namespace skirmish::DevicePanelEvents {

inline constexpr auto group = "DevicePanel";

inline constexpr auto ShowDeviceInfo = "ShowDeviceInfo";
inline constexpr auto ToggleDeviceInfo = "ToggleDeviceInfo";  // bool

}  // namespace skirmish::DevicePanelEvents

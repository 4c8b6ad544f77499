#pragma once

namespace skirmish {

/// Tells the scene manager the class of each scene, and the interface root the canvas of each.
void RegisterScreens();

}  // namespace skirmish

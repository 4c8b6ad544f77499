#pragma once

#include "platform/controls/Controls.h"

/// Puts a player's round portrait on a Picture.
namespace skirmish::HeadPictures {

/// Roles choose from 1 to 8, and 0 is a blank figure. Any other number is logged and shows nothing.
void Show(const Picture& picture, int roleIndex);

/// The signed-in player: the picture of the social account when there is one, otherwise the role's portrait.
void ShowOwn(const Picture& picture);

}  // namespace skirmish::HeadPictures

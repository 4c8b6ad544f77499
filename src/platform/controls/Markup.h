#pragma once

#include <QString>
#include <string_view>

namespace skirmish {

/// Converts the game's markup to Qt's styled text.
///
/// The markup knows `<color=#RRGGBBAA>`, `</color>` and line breaks. All else shows literally, because names and texts
/// from other players end up here. A colour too dark to read on the theme's panels is lightened, keeping its hue.
QString MarkupToStyledText(std::string_view markup);

}  // namespace skirmish

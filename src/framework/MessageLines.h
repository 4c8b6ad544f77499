#pragma once

#include "framework/EventManager.h"
#include "framework/Utils.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

/// Adds a line to the battle screen's message log.
inline void PostLogLine(MsgTextType kind, const std::string& text) {
    EventManager::Instance().Fire(UIEvents::OnMsgList, Group::UI, kind, text);
}

/// Shows a line at the top of the battle screen.
inline void PostTopLine(MsgTextType kind, const std::string& text) {
    EventManager::Instance().Fire(UIEvents::OnGamePanelTopMsg, Group::UI, kind, text);
}

inline std::string InRed(std::string_view text) { return Utils::getColorText(text, TextColor::Red); }
inline std::string InYellow(std::string_view text) { return Utils::getColorText(text, TextColor::Yellow); }
inline std::string InOrange(std::string_view text) { return Utils::getColorText(text, TextColor::Orange); }

}  // namespace skirmish

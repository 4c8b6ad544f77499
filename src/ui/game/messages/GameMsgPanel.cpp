/*
 * Shows one message at a time and clears it when a single timer runs out.
 */
#include "ui/game/messages/GameMsgPanel.h"

#include "framework/ui/UIEvents.h"

namespace skirmish {
namespace {

constexpr double kShowTime = 5;
constexpr QColor kWarningColor(255, 235, 4);

}  // namespace

void GameMsgPanel::OnCreate() {
    gameMsgText = Find<Label>("MsgBig/Text");
    // Read before the first message, as a warning overwrites the label's colour.
    plainColor = gameMsgText.Get("color").value<QColor>();
    Subscribe(UIEvents::OnGamePanelTopMsg, Group::UI, &GameMsgPanel::OnMsg);
}

void GameMsgPanel::OnMsg(MsgTextType kind, const std::string& text) {
    gameMsgText.SetColor(kind == MsgTextType::Warning ? kWarningColor : plainColor);
    gameMsgText.SetText(text);
    SetActive(true);
    // With messages at 0 s and 3 s, both are gone at 5 s.
    if (!showing.IsRunning()) showing.Once(kShowTime, [this] { HideMsg(); });
}

void GameMsgPanel::HideMsg() {
    // Otherwise a message after an early HideMsg would inherit the old timer.
    showing.Stop();
    SetActive(false);
    gameMsgText.SetText("");
}

}  // namespace skirmish

/*
 * Shows a message with a countdown, started by OnTimeCount and ended by OnRescue or by the count
 * running out.
 */
#include "ui/game/timers/TimeCountPanel.h"

#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"

namespace skirmish {

void TimeCountPanel::OnCreate() {
    gameMsgText = Find<Label>("MsgMiddle/Text");
    timeText = Find<Label>("Time");
    Subscribe(UIEvents::OnTimeCount, Group::UI, &TimeCountPanel::OnMsg);
    Subscribe(NetEvents::OnRescue, Group::UI, &TimeCountPanel::OnRescue);
}

void TimeCountPanel::OnMsg(const std::string& message, int seconds) {
    gameMsgText.SetText(message);
    curTimeCount = seconds;
    SetActive(true);
    tick.Repeat(0, 1, [this] { UpdateTime(); });
}

void TimeCountPanel::OnRescue(int value) {
    if (value == 1) End();
}

// The count drops before it is shown: from 3 the steps show 2, 1 and 0, and the fourth step closes
// the panel.
void TimeCountPanel::UpdateTime() {
    if (curTimeCount <= 0) return End();
    timeText.SetText(std::to_string(--curTimeCount));
}

void TimeCountPanel::End() {
    tick.Stop();
    SetActive(false);
    gameMsgText.SetText("");
    timeText.SetText("");
}

}  // namespace skirmish

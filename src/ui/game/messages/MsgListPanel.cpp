/*
 * Appends match messages and hit reports to one scrolling list; both events end in OnHitMsg, which
 * also shows the panel.
 */
#include "ui/game/messages/MsgListPanel.h"

#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"

namespace skirmish {

void MsgListPanel::OnCreate() {
    controller = &Find("Scroller").AddComponent<MsgListScrollerController>("UI/Prefabs/Game/MsgCell.prefab", 100);
    Subscribe(UIEvents::OnMsgList, Group::UI, &MsgListPanel::OnMsg);
    Subscribe(NetEvents::OnHit, Group::UI, &MsgListPanel::OnHitMsg);
}

void MsgListPanel::OnHitMsg(const std::string& text) {
    SetActive(true);
    controller->records.push_back(text);
    controller->ReloadData();
    // Comes after the reload, so that the new row is there to jump to.
    controller->JumpToEnd();
}

}  // namespace skirmish

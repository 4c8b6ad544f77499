/*
 * Wires the three menu buttons: closing is done here, while changing gear goes out on the bus and
 * leaving goes to GameClient.
 */
#include "ui/game/GamePopPanel.h"

#include "framework/ui/UIEvents.h"
#include "net/GameClient.h"
#include "ui/game/CurrentMatch.h"

namespace skirmish {

void GamePopPanel::OnCreate() {
    Find<Button>("MenuPanel/CloseBtn").OnClick(this, &GamePopPanel::OnClose);
    Find<Button>("MenuPanel/ChangeDeviceBtn").OnClick(this, &GamePopPanel::OnChange);
    Find<Button>("MenuPanel/ExitBtn").OnClick(this, &GamePopPanel::OnLeaveRoom);
}

// Written on each showing rather than at creation; CurrentRoom throws when there is no room.
void GamePopPanel::OnShow() { Find<Label>("MenuPanel/RoomIndex/Value").SetText("房间编号:" + CurrentRoom().index); }

void GamePopPanel::OnChange() const { Fire(UIEvents::OnChangeDevicePanel, Group::UI, true); }

void GamePopPanel::OnLeaveRoom() const { GameClient::Instance().Leave(RoomExit::Menu); }

}  // namespace skirmish

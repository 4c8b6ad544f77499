/*
 * Runs the lobby of a chosen room before its game. Creation wires the buttons, shows the team
 * picker that fits the room and subscribes to the server's pushes. From then on the pushes decide
 * which buttons are visible, and CheckJoinMode has the last word after each. The buttons for
 * claiming, starting and joining send requests and do not change the buttons themselves.
 */
#include "ui/lobby/room/GameInitPanel.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "net/GameClient.h"
#include "net/NetEvents.h"
#include "net/NetManager.h"
#include "net/Routes.h"
#include "ui/lobby/room/GroupListPanel.h"
#include "ui/lobby/room/RoomInfo.h"
#include "ui/lobby/room/RoomRequest.h"

namespace skirmish {
namespace {

constexpr int kSomeoneHasNoTeam = 10502;

// ZiYou rooms get one team, and types other than HuangYe get two. A HuangYe room gets four if its
// groupNum is 4 and six for any other number, so a 5 also leads to six.
const GroupListPanel::Layout& PickerFor(const RoomInfo& room) {
    if (room.gameType == GAME_TYPE::ZiYou) return GroupListPanel::kOneTeam;
    if (room.gameType != GAME_TYPE::HuangYe) return GroupListPanel::kTwoTeams;
    return room.groupNum == 4 ? GroupListPanel::kFourTeams : GroupListPanel::kSixTeams;
}

/// Whether the local player is in a team. If not, it says so.
bool RequireTeam() {
    // Teams count from 1, so 0 means that the player has not joined one.
    if (PlayerManager::Instance().localPlayerComponent->groupIndex > 0) return true;
    UINoticeTip::Instance().ShowOneButtonTip("注意", "请先加入队伍");
    return false;
}

Json RoomBody() { return {{"roomId", PlayerManager::Instance().curRoomId}}; }

}  // namespace

void GameInitPanel::OnCreate() {
    ownerBtn = Find<Button>("MenuPanel/RoomOwner");
    startBtn = Find<Button>("MenuPanel/StartBtn");
    startBtn2 = Find<Button>("MenuPanel/StartBtn2");
    ownerBtn.OnClick(this, &GameInitPanel::OnRoomOwner);
    startBtn.OnClick(this, &GameInitPanel::OnStart);
    startBtn2.OnClick(this, &GameInitPanel::OnStart2);
    Find<Button>("MenuPanel/Back").OnClick(this, &GameInitPanel::LeaveRoom);
    ShowTeamPicker();
    // Checked once here, because the game may already be running before the first push arrives.
    CheckJoinMode();
    Subscribe(NetEvents::OnRoomOwner, Group::UI, &GameInitPanel::OnRoomOwnerState);
    Subscribe(NetEvents::OnGroupState, Group::UI, &GameInitPanel::OnGroupState);
}

void GameInitPanel::ShowTeamPicker() {
    const auto& room = PlayerManager::Instance().curRoomInfo;
    // A room must be chosen before this panel is created. The exception ends OnCreate before it
    // subscribes to the pushes.
    if (!room) throw std::logic_error("no room has been chosen");
    const auto& layout = PickerFor(*room);
    const SceneObject picker = Find(layout.name);
    picker.SetActive(true);
    picker.AddComponent<GroupListPanel>(layout);
}

void GameInitPanel::CheckJoinMode() {
    const auto& match = PlayerManager::Instance();
    // Outside a running quick game the buttons stay as they are; nothing here undoes the swap
    // below.
    if (!match.IsQuickGame() || match.remoteGameState != GameState::START) return;
    startBtn.SetActive(false);
    ownerBtn.SetActive(false);
    startBtn2.SetActive(true);
    Find("Tip").SetActive(true);
}

void GameInitPanel::OnRoomOwnerState(const Json& push) {
    // The button goes away again when the room passes to another owner.
    startBtn.SetActive(PlayerManager::Instance().IsLocalPlayer(Utils::GetJsonString(push, "owner")));
    // The line above may have brought the start button back, which has to stay hidden while a
    // running quick game can be joined.
    CheckJoinMode();
}

void GameInitPanel::OnGroupState(PlayerComponent* player) {
    // The push is not tested for a team here; OnRoomOwner does that at the press.
    if (player->isLocal) ownerBtn.SetActive(true);
    CheckJoinMode();
}

void GameInitPanel::OnRoomOwner() {
    if (RequireTeam()) SendRoomRequest(Routes::beRoomOwner, RoomBody());
}

void GameInitPanel::OnStart() {
    UIManager::Instance().ShowLoading(3, "");
    NetManager::Instance().Send(Routes::startGame, RoomBody(), [](const Json& reply) {
        // Only this refusal is handled here: it removes the loading screen and gives the reason.
        // Other replies leave the loading screen as it is.
        if (Utils::GetJsonInt(reply, "code") != kSomeoneHasNoTeam) return;
        UIManager::Instance().HideLoading();
        UINoticeTip::Instance().ShowOneButtonTip("注意", "有人未加入队伍，无法开始游戏");
    });
}

void GameInitPanel::OnStart2() {
    // The order matters: RequireTeam shows a tip when it fails, so it is asked only in a quick
    // game.
    if (PlayerManager::Instance().IsQuickGame() && RequireTeam())
        SendRoomRequest(Routes::joinStartGame, Json::object());
}

void GameInitPanel::LeaveRoom() { GameClient::Instance().Leave(RoomExit::PreGameLobby); }

}  // namespace skirmish

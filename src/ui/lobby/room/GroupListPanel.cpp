/*
 * Shows the members of each team and lets the player join one. The panel attaches one
 * GroupListCell per team, and each cell hears the group pushes and keeps its own map from player
 * id to row. A change of team thus needs no contact between cells: one drops the row and another
 * adds it. A press on the join button only sends a request, and the rows move when the push comes.
 */
#include "ui/lobby/room/GroupListPanel.h"

#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/ui/RowList.h"
#include "net/NetEvents.h"
#include "net/Routes.h"
#include "ui/lobby/HeadPictures.h"
#include "ui/lobby/room/RoomRequest.h"

namespace skirmish {

void MemberCell::OnCreate() { Subscribe(NetEvents::OnRoomOwner, Group::UI, &MemberCell::OnRoomOwnerState); }

void MemberCell::SetData(const PlayerComponent& player) {
    userId = player.id;
    Find<Label>("Name").SetText(player.name);
    Find<Label>("Index").SetText(std::to_string(player.playerNo));
    // A row made after the last owner push has missed it, so the current owner is read here; later
    // changes come by the event.
    MarkOwner(PlayerManager::Instance().curRoomOwnerId);
    HeadPictures::Show(Find<Picture>("Icon"), player.roleIndex);
}

void MemberCell::OnRoomOwnerState(const Json& push) { MarkOwner(Utils::GetJsonString(push, "owner")); }

void MemberCell::MarkOwner(const std::string& ownerId) const {
    Find<Label>("Owner").SetText(ownerId == userId ? "房主" : "");
}

void GroupListCell::OnCreate() {
    const auto& match = PlayerManager::Instance();
    if (index == 1 && match.IsGameType({GAME_TYPE::MaiBao})) Find<Label>("GroupInfo/Text").SetText("红队(埋包)");
    Find<Button>("JoinBtn").OnClick(this, &GroupListCell::OnGroupClick);
    // Players who were in the room before this cell subscribed get their rows here, by the same
    // path as a push, which passes over those of other teams.
    for (PlayerComponent* player : match.players) OnAddCell(player);
    Subscribe(NetEvents::OnGroupState, Group::UI, &GroupListCell::OnAddCell);
    Subscribe(NetEvents::OnLeaveRoom, Group::UI, &GroupListCell::OnLeaveRoom);
}

void GroupListCell::OnAddCell(PlayerComponent* player) {
    if (player->groupIndex != index) {
        // When a player moves from team 1 to team 2, cell 1 comes here and drops the row, while
        // cell 2 adds one. A cell without a row for the player does nothing.
        RemoveCell(player->id);
    } else if (const auto cell = cells.find(player->id); cell != cells.end()) {
        // A repeated push refreshes the row instead of adding a second.
        cell->second->SetData(*player);
    } else {
        AddMemberCell(*player);
    }
}

void GroupListCell::AddMemberCell(const PlayerComponent& player) {
    Logger::Log("add member cell " + player.name);
    const RowList rows(Find("MemberList/Viewport/Content"),
                       player.isLocal ? "UI/Prefabs/Game/LocalMemberCell.prefab" : "UI/Prefabs/Game/MemberCell.prefab");
    auto* cell = rows.Add<MemberCell>(player);
    // A row that was not made is not recorded either, so the player's next push tries again.
    if (!cell) return;
    cell->Object().SetAsFirstChild();
    cells[player.id] = cell;
}

void GroupListCell::RemoveCell(const std::string& userId) {
    // The entry leaves the map before its object is destroyed, so no pointer to a dead row stays
    // behind. An unknown id yields an empty node, and nothing happens.
    if (const auto cell = cells.extract(userId)) cell.mapped()->Object().Destroy();
}

void GroupListCell::OnLeaveRoom(const Json& push) { RemoveCell(Utils::GetJsonString(push, "id")); }

void GroupListCell::OnGroupClick() {
    const auto& match = PlayerManager::Instance();
    SendRoomRequest(Routes::joinGameGroup, {{"roomId", match.curRoomId}, {"index", index}, {"userId", match.userId}});
}

void GroupListPanel::OnCreate() {
    // Numbers start at 1 to match groupIndex and the names of the children: four teams use
    // GroupListCell1 to GroupListCell4.
    for (int team = 1; team <= layout.teams; ++team) {
        Find(fmt::format("GroupListCell{}", team)).AddComponent<GroupListCell>(team);
    }
    Logger::Log(layout.builtLog);
}

}  // namespace skirmish

/*
 * Requests the players' records when the panel opens and lists one team at a time. The reply is
 * kept in curData, so the tabs switch teams by filtering it again without a new request. Hiding
 * clears the rows but not the data, so a tab pressed before the next reply draws from the previous
 * one.
 */
#include "ui/game/team/TeammateStatePanel.h"

#include "net/NetManager.h"
#include "net/Routes.h"
#include "net/SocketReply.h"
#include "ui/game/CurrentMatch.h"

namespace skirmish {

void MemberStateCell::SetData(const Json& record) const {
    // Widened so that the difference cannot overflow; it may be negative, as 2 kills and 5 deaths
    // give -3.
    const std::int64_t kills = Utils::GetJsonInt(record, "kill");
    const std::int64_t deaths = Utils::GetJsonInt(record, "beKill");
    Write({Utils::GetJsonString(record, "no"), Utils::GetJsonString(record, "name"), std::to_string(kills),
           std::to_string(deaths), std::to_string(kills - deaths)});
}

void TeammateStatePanel::OnCreate() {
    rows = RowList(Find("ResultPanel/Scroll View/Viewport/Content"), "UI/Prefabs/Game/MemberStateCell.prefab");
    Find("TabBar").SetActive(IsTwoTeamGame());
    Find<Button>("TabBar/Tab1").OnClick(this, &TeammateStatePanel::OnTab1);
    Find<Button>("TabBar/Tab2").OnClick(this, &TeammateStatePanel::OnTab2);
}

void TeammateStatePanel::OnShow() {
    NetManager::Instance().Send(Routes::getAllRecordInfo, {{"roomId", PlayerManager::Instance().curRoomId}},
                                Bind(this, &TeammateStatePanel::OnRecordInfo));
}

void TeammateStatePanel::OnRecordInfo(const Json& reply) {
    if (!SocketReply::IsOk(reply)) return;
    curData = reply.at("data").get_ref<const Json::array_t&>();
    // The reply may come after the panel was hidden, and drawing then would refill the rows OnHide
    // cleared. The data is stored either way.
    if (const int ownTeam = LocalAvatar().groupIndex; IsShown() && ownTeam > 0) AddCells(ownTeam);
}

void TeammateStatePanel::AddCells(int groupIndex) const {
    rows.Clear();
    Find("TabBar/Tab1/frame").SetActive(groupIndex == 1);
    Find("TabBar/Tab2/frame").SetActive(groupIndex == 2);
    for (const Json& record : curData) {
        if (Utils::GetJsonInt(record, "group") == groupIndex) rows.Add<MemberStateCell>(record);
    }
}

}  // namespace skirmish

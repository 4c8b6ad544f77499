/*
 * Lists the players' results and, for two-team games, the totals and the winner. AddResults clears
 * first, so the totals stay hidden unless ShowTotals turns them on again.
 */
#include "ui/game/results/GamePlayerResult.h"

#include "framework/Logger.h"
#include "ui/game/CurrentMatch.h"
#include "ui/game/results/ResultCells.h"

namespace skirmish {

void GamePlayerResult::OnCreate() {
    ResultSheet::OnCreate();
    rows = RowList(Find("ResultPanel/Scroll View/Viewport/Content"), "UI/Prefabs/Game/ResultCell.prefab");
    groups = Find("ResultPanel/Groups");
}

void GamePlayerResult::Clear() const {
    rows.Clear();
    groups.SetActive(false);
}

void GamePlayerResult::AddResults(const Json& result) const {
    Clear();
    int rank = 0;
    // The rank is the place in the server's array, counted from 1; nothing is sorted here.
    for (const Json& record : result.at("data")) rows.Add<MemberResultCell>(record, ++rank);
    if (IsTwoTeamGame()) ShowTotals(result);
}

void GamePlayerResult::ShowTotals(const Json& result) const {
    const int team1 = Utils::GetJsonInt(result.at("group"), "1");
    const int team2 = Utils::GetJsonInt(result.at("group"), "2");
    // Under a team's key stand its captures in ZhanDian, and elsewhere its losses, which are the other team's kills.
    const bool captures = CurrentRoom().gameType == GAME_TYPE::ZhanDian;
    const char* what = captures ? "占领" : "击杀";
    // With 3 under key 1 and 5 under key 2, red shows 3 captures in ZhanDian but 5 kills
    // elsewhere.
    groups.Find<Label>("Right/Name").SetText(fmt::format("红队{}: {}", what, captures ? team1 : team2));
    groups.Find<Label>("Left/Name").SetText(fmt::format("蓝队{}: {}", what, captures ? team2 : team1));

    const int winner = Utils::GetJsonInt(result, "win");
    groups.Find("Right/Win").SetActive(winner == 1);
    groups.Find("Left/Win").SetActive(winner == 2);
    groups.Find("DogFall").SetActive(winner != 1 && winner != 2);
    // Shown last, so an exception on the way leaves the totals hidden, as Clear left them.
    groups.SetActive(true);
}

}  // namespace skirmish

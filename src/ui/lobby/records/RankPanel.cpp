/*
 * Draws the leaderboard from two requests made one after the other. Query stores the titles in
 * PlayerManager and returns the ranking, whose records the base class hands to the cells with
 * their positions; each cell then looks up the title for its score there.
 */
#include "ui/lobby/records/RankPanel.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "net/web/GameWebService.h"
#include "ui/lobby/HeadPictures.h"

namespace skirmish {

void RankCell::SetData(const Json& data, int position) const {
    const int score = Utils::ToInt(data.at("score"));
    const RankTitle* rank = PlayerManager::Instance().GetRankTitle(score);
    HeadPictures::Show(Find<Picture>("Icon"), Utils::ToInt(data.at("roleIndex")));
    Find<Label>("Name/Value").SetText(Utils::ToText(data.at("name")));
    // The lookup gives null when no title fits the score, and the label then says that there is
    // none.
    Find<Label>("Title/Value").SetText(rank ? rank->title : "无称号");
    Find<Label>("Score/Value").SetText(std::to_string(score));
    Find<Label>("GameRound/Value").SetText(Utils::GetJsonString(data, "gameCount"));
    Find<Label>("WinCount/Value").SetText(Utils::GetJsonString(data, "winCount"));
    Find<Label>("KillCount/Value").SetText(Utils::GetJsonString(data, "killCount"));
    ShowPosition(position);
}

void RankCell::ShowPosition(int position) const {
    constexpr int kMedals = 3;
    // Positions count from 1, so 1 to 3 show a medal, the second being Pics/Common/2.png, and from
    // 4 on the number appears instead.
    const bool hasMedal = position <= kMedals;
    const auto rankIndex = Find<Label>("Rank/Value");
    rankIndex.SetText(std::to_string(position));
    rankIndex.SetActive(!hasMedal);
    const auto rankImage = Find<Picture>("Rank1");
    rankImage.SetActive(hasMedal);
    if (hasMedal) rankImage.SetPath(fmt::format("Pics/Common/{}.png", position));
}

void RankPanel::OnCreate() {
    Logger::Log("rankPanel awake");
    // The base builds the row list and wires the close button; without this call the rows would
    // have no place to go.
    RecordListPanel::OnCreate();
}

Task<Json> RankPanel::Query() {
    Logger::Log("ran panel enable ");
    auto& web = GameWebService::Instance();
    const Json titles = co_await web.queryRankTitle();
    // Without titles the ranking is not requested, and the base class shows an empty list.
    if (titles.is_null()) co_return nullptr;
    PlayerManager::Instance().ParseRankTitle(titles);
    co_return co_await web.QueryBattleRank(Json::object());
}

}  // namespace skirmish

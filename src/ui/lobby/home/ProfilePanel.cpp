/*
 * Fills the lobby's header and the totals panel that its portrait toggles. Both ask for the
 * player's battle statistics through one helper, anew each time: the header looks up the level by
 * the score, and the totals panel prints the figures. The rank titles needed for the lookup are
 * kept in PlayerManager and fetched only when it has none.
 */
#include "ui/lobby/home/ProfilePanel.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "net/web/GameWebService.h"
#include "ui/lobby/HeadPictures.h"

namespace skirmish {
namespace {

/// The whole reply, or null.
Task<Json> QueryStatistics() {
    Json reply = co_await GameWebService::Instance().QueryBattle({{"id", PlayerManager::Instance().userId}});
    if (!reply.is_null()) Logger::Log("query battle : " + Utils::WithoutNames(reply));
    co_return reply;
}

}  // namespace

void PersonCenterPanel::OnCreate() {
    Find<Button>("Close").OnClick(this, [this] { SetActive(false); });
}

Task<> PersonCenterPanel::TogglePersonPanel() {
    if (IsShown()) co_return SetActive(false);
    const Json reply = co_await QueryStatistics();
    if (!WebReply::IsOk(reply)) co_return;
    SetData(reply.value("data", Json()));
    // Visibility is read again after the wait: of two quick presses, the first reply opens the
    // panel and the second closes it.
    SetActive(!IsShown());
}

void PersonCenterPanel::SetData(const Json& data) const {
    int cell = 0;
    // Cells are numbered from 1 in the order of the keys, so gameCount goes to ScoreCell1 and
    // beDpsCount to ScoreCell8.
    for (const char* key :
         {"gameCount", "winCount", "failCount", "score", "killCount", "beKillCount", "dpsCount", "beDpsCount"}) {
        Find<Label>(fmt::format("Detail/ScoreCell{}/Value", ++cell)).SetText(Utils::GetJsonString(data, key));
    }
}

void ProfilePanel::OnCreate() { Find<Button>("HeadIcon").OnClick(&totals, &PersonCenterPanel::TogglePersonPanel); }

void ProfilePanel::OnShow() {
    Logger::Log("profile panel enable");
    HeadPictures::ShowOwn(Find<Picture>("HeadIcon/Picture"));
    Find<Label>("Name/Text").SetText(PlayerManager::Instance().playerName);
    ShowLevel();
}

Task<> ProfilePanel::ShowLevel() {
    auto& player = PlayerManager::Instance();
    Logger::Log("rank num: {}", player.ranks.size());
    if (player.ranks.empty()) {
        const Json titles = co_await GameWebService::Instance().queryRankTitle();
        if (titles.is_null()) co_return;
        Logger::Log("rank tiles: " + JsonText(titles));
        player.ParseRankTitle(titles);
    }
    const Json reply = co_await QueryStatistics();
    if (!WebReply::IsOk(reply)) co_return;
    if (const RankTitle* rank = player.GetRankTitle(Utils::ToInt(reply.at("data").at("score")))) {
        // Levels are shown one higher than they are stored, so a stored 4 reads as 5.
        Find<Label>("Index/Text").SetText(fmt::format("等级: {}", rank->level + 1LL));
    }
}

}  // namespace skirmish

/*
 * Draws the game type, both sides' figures and a clock that counts down by itself between
 * corrections. Each tick takes one second off curDuration, and time events overwrite it, after
 * which the clock is redrawn. The game type is read once at creation and decides the titles,
 * whether the clock shows at first and whether it ticks.
 */
#include "ui/game/status/TopBannerPanel.h"

#include <limits>

#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/audio/AudioManager.h"
#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"
#include "ui/game/CurrentMatch.h"

namespace skirmish {

void TopBannerPanel::OnCreate() {
    Subscribe(NetEvents::OnBattleInfo, Group::UI, &TopBannerPanel::OnBattleInfo);
    Subscribe(UIEvents::OnGameLeftTime, Group::UI, &TopBannerPanel::OnGameLeftTime);
    Subscribe(NetEvents::OnCircleNotify, Group::UI, &TopBannerPanel::OnCircleNotify);
    Subscribe(UIEvents::OnCircleTime, Group::UI, &TopBannerPanel::OnCircleTime);

    // Set before SetUpSides, which chooses the titles by it.
    curGameType = CurrentRoom().gameType;
    Find<Label>("mid/GameType").SetText(Utils::GetGameTypeString(curGameType));
    SetUpSides();

    // A negative length counts as 0. duration keeps the starting length for the half-time sound,
    // while curDuration runs down.
    duration = curDuration = std::max(0, CurrentRoom().GetDuration());
    gameTime = Find<Label>("mid/GameTime");
    gameTime.SetActive(curGameType != GAME_TYPE::HuangYe && curGameType != GAME_TYPE::ZhanDian);
    DrawTime();
    // HuangYe does tick, although its clock stays hidden until a circle event shows it.
    if (curGameType != GAME_TYPE::ZhanDian) tick.Repeat(3, 1, [this] { UpdateTime(); });
}

void TopBannerPanel::SetUpSides() {
    const auto leftTitle = Find<Label>("left/Title");
    const auto rightTitle = Find<Label>("right/Title");
    leftTitle.SetText(TeamName(2));
    rightTitle.SetText(TeamName(1));
    // Fills the score labels with zeros first. HuangYe then replaces two of these texts, so this
    // call has to precede the branches.
    OnBattleInfo(0, 0);

    if (curGameType == GAME_TYPE::HuangYe) {
        Object().Set("teamColours", false);
        leftTitle.SetText("团队战绩");
        rightTitle.SetText("总战绩");
        Find<Label>("right/Death").SetText("剩余:0");
        Find<Label>("right/Kill").SetText("淘汰:0");
    } else if (curGameType == GAME_TYPE::MaiBao) {
        const auto& match = PlayerManager::Instance();
        Find<Label>("mid/GameRound").SetText(fmt::format("{}/{}", match.curRound, match.totalRound));
        rightTitle.SetText("红队(埋包)");
    } else if (curGameType == GAME_TYPE::ZiYou) {
        Find("left").SetActive(false);
        Find("right").SetActive(false);
    }
}

void TopBannerPanel::UpdateTime() {
    // Raising to at least 1 before subtracting stops the clock at 0: 5 gives 4, 1 gives 0, and 0
    // stays 0.
    curDuration = std::max(curDuration, 1) - 1;
    // Sounds once, when half the starting length or less is left. For 601 seconds the integer half
    // is 300, so it sounds at 300.
    if (curGameType != GAME_TYPE::HuangYe && !isWarned && duration / 2 >= curDuration) {
        isWarned = true;
        AudioManager::Instance().PlaySound(AudioNames::timeup1);
    }
    DrawTime();
}

void TopBannerPanel::DrawTime() const {
    // For example, 3725 seconds read 01:02:05.
    gameTime.SetText(fmt::format("{:02}:{:02}:{:02}", curDuration / 3600, curDuration % 3600 / 60, curDuration % 60));
}

void TopBannerPanel::OnBattleInfo(int team1, int team2) {
    // One side's losses are the other's kills: with 3 and 5, blue on the left shows 3 kills and 5
    // deaths, red 5 kills and 3 deaths.
    Find<Label>("left/Kill").SetText(fmt::format("击杀:{}", team1));
    Find<Label>("right/Death").SetText(fmt::format("阵亡:{}", team1));
    Find<Label>("left/Death").SetText(fmt::format("阵亡:{}", team2));
    Find<Label>("right/Kill").SetText(fmt::format("击杀:{}", team2));
}

void TopBannerPanel::OnGameLeftTime(int seconds) {
    curDuration = std::max(seconds, 0);
    DrawTime();
}

void TopBannerPanel::OnCircleNotify(const Json& notice) {
    const int minutes = Utils::GetJsonInt(notice, "left", 2);
    // The notice counts minutes, so 2 becomes 120 seconds. Clamping before the multiplication
    // keeps the product within int and turns negatives into 0.
    ShowCircleTime(std::clamp(minutes, 0, std::numeric_limits<int>::max() / 60) * 60);
    Logger::Log("update time 2: {}", curDuration);
}

void TopBannerPanel::OnCircleTime(bool, int seconds) {
    ShowCircleTime(std::max(seconds, 0));
    Logger::Log("update time 1: {}", seconds);
}

void TopBannerPanel::ShowCircleTime(int seconds) {
    curDuration = seconds;
    DrawTime();
    gameTime.SetActive(true);
}

}  // namespace skirmish

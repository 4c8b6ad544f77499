#pragma once

#include "framework/BehaviorBase.h"
#include "framework/GameTypes.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The game type, the clock and both teams' scores: blue on the left, red on the right.
///
/// The clock counts the game's time left, or in HuangYe the time until the circle changes. ZhanDian has none. It runs
/// on while the banner is hidden, as the game's time does.
class TopBannerPanel : public BehaviorBase {
private:
    void OnCreate() override;
    void SetUpSides();
    void UpdateTime();
    void DrawTime() const;

    /// Each value counts that team's losses.
    void OnBattleInfo(int team1, int team2);
    void OnGameLeftTime(int seconds);
    void OnCircleNotify(const Json& notice);
    void OnCircleTime(bool moving, int seconds);
    void ShowCircleTime(int seconds);

    GAME_TYPE curGameType{};
    Label gameTime;
    int duration = 0;
    int curDuration = 0;
    bool isWarned = false;
    Timer tick{this};
};

}  // namespace skirmish

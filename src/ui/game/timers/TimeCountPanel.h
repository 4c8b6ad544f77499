#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The seconds that a team-mate still has to come to the player's rescue.
class TimeCountPanel : public BehaviorBase {
private:
    void OnCreate() override;
    void OnMsg(const std::string& message, int seconds);
    void OnRescue(int value);
    void UpdateTime();
    void End();

    Label gameMsgText;
    Label timeText;
    int curTimeCount = 0;
    Timer tick{this};
};

}  // namespace skirmish

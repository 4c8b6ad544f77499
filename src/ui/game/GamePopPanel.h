#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The in-game menu: go on, change the gear, or leave the match.
class GamePopPanel : public BehaviorBase {
private:
    void OnCreate() override;
    void OnShow() override;
    void OnClose() const { SetActive(false); }
    void OnChange() const;
    void OnLeaveRoom() const;
};

}  // namespace skirmish

#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class PlayerComponent;

/// Makes a button of the tool bar a hold-to-use tool: pressing starts the progress bar, releasing stops it.
class HoldToolButton : public BehaviorBase {
protected:
    void OnCreate() override;

    virtual void OnDown(PlayerComponent& player) = 0;
    virtual void OnUp(PlayerComponent& player);
};

/// Clears the mines that the detector has found.
class MineToolButton : public HoldToolButton {
    void OnDown(PlayerComponent& player) override;
    void OnUp(PlayerComponent& player) override;
};

/// Plants the bomb, and hides itself once the server has accepted it.
class C4PointButton : public HoldToolButton {
    void OnCreate() override;
    void OnDown(PlayerComponent& player) override;
    void OnUp(PlayerComponent& player) override;
    void OnPlanted() { SetActive(false); }
};

/// Defuses the bomb.
class ClearC4Button : public HoldToolButton {
    void OnDown(PlayerComponent& player) override;
};

/// Rescues the team-mate at whose marker the player stands.
class RealiveCardButton : public HoldToolButton {
    void OnDown(PlayerComponent& player) override;
};

}  // namespace skirmish

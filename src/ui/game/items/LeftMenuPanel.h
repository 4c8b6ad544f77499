#pragma once

#include "framework/BehaviorBase.h"
#include "framework/GameTypes.h"

namespace skirmish {

class BagPanel;
class PlayerBag;

/// The tool bar: ready and revive, the bag, the mine detector and the hold-to-use tools that the game type offers.
class LeftMenuPanel : public BehaviorBase {
public:
    explicit LeftMenuPanel(BagPanel& bagPanel) : bagPanel(bagPanel) {}

private:
    void OnCreate() override;
    void ChooseTools() const;

    void OnPlayerBag(PlayerBag*);
    void OnRoleState(ROLE_STATE state);
    void OnBagChange();
    void OnAliveClick() const;

    BagPanel& bagPanel;
};

}  // namespace skirmish

#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

class PlayerComponent;

/// Draws an avatar: its team colour, number and name, the marks of a player who is down, and the heading arrow.
class AvatarView : public BehaviorBase {
public:
    explicit AvatarView(const PlayerComponent& player) : player(player) {}

    void Refresh() const;

private:
    void OnCreate() override;
    void TurnArrow();

    const PlayerComponent& player;
    Vec2 lastTurn;
};

}  // namespace skirmish

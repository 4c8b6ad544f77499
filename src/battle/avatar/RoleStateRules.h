#pragma once

#include "battle/effects/AvatarEffect.h"

namespace skirmish {

/// What the local player sees and hears on entering each role state, and the timed revival of the quick games.
class RoleStateRules : public AvatarEffect {
public:
    /// For the state that the avatar has just taken from `push`.
    void Apply(const Json& push);

    /// The player has been alive in this game, so the next time is a revival.
    bool isFirstReactive = false;

private:
    void OnDestroy() override;
    void OnSpawned();
    void OnAlive();
    void OnDead();
    void OnDowned(const Json& push) const;
    void ReviveAfterNotice(const std::string& text);
    void ShowStartPoint(bool show) const;
};

}  // namespace skirmish

#pragma once

#include "battle/points/MapPoint.h"

namespace skirmish {

/// Where a team's players become active, revive and restock. Its `index` is the team's.
class StartPoint : public MapPoint {
public:
    StartPoint();

    /// Every start point on the map, oldest first.
    static std::vector<StartPoint*> All();

    void SetData(const Json& record) override;
    void HideToggle(bool isShow);

    /// It is shown, and reacts to the local avatar.
    bool isActive = false;

private:
    void OnCreate() override;
    void OnShowStartPoint(int team, bool isShow);
    void OnEnter(PlayerComponent& player) override;
    void OnStay(PlayerComponent& player) override;
    void OnExit(PlayerComponent& player) override;
    bool Accepts(const PlayerComponent& player) const;
    void Admit(PlayerComponent& player);
};

}  // namespace skirmish

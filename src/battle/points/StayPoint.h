#pragma once

#include "battle/points/MapPoint.h"

namespace skirmish {

/// A capture point. The server opens and closes it; the phone reports the local avatar entering and leaving.
class StayPoint : public MapPoint {
public:
    static constexpr int kOpen = 1;
    static constexpr int kClosed = 2;
    static constexpr int kNoTeam = -1;

    StayPoint();

    void SetData(const Json& record) override;
    /// `team` is the side that has captured it.
    void UpdateState(int state, int team);

    int itemState = 0;
    std::string pointName;

private:
    void OnCreate() override;
    void OnStayPointState(const Json& push);
    void OnEnter(PlayerComponent& player) override;
    void OnExit(PlayerComponent& player) override;
    void Open();
    void Close(int team);
    void Announce(const std::string& news) const;
};

}  // namespace skirmish

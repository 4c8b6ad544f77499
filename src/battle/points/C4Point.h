#pragma once

#include "battle/points/MapPoint.h"

namespace skirmish {

/// A bomb site. The bomb is planted and defused only from inside one.
class C4Point : public MapPoint {
public:
    // The actions of the guide-line events.
    static constexpr int kLink = 1;
    static constexpr int kUnlink = 2;

    C4Point();

    /// Every bomb site on the map, oldest first.
    static std::vector<C4Point*> All();

    void SetData(const Json& record) override;
    /// Asks the local avatar for a guide line to this site.
    void ShowLinkLine();

private:
    void OnEnter(PlayerComponent& player) override;
    void OnStay(PlayerComponent& player) override;
    void OnExit(PlayerComponent& player) override;
};

}  // namespace skirmish

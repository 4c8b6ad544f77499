#pragma once

#include "battle/avatar/LinkLine.h"

namespace skirmish {

class C4Point;
class PlayerComponent;
class StayPoint;

/// The dotted lines from the local avatar to where it has to go: a start point while it is not in play or has no
/// bullets left, the open capture point, and the bomb sites while it carries the bomb.
class GuideLines : public BehaviorBase {
public:
    explicit GuideLines(PlayerComponent& player) : player(player) {}

    /// Makes or removes the start-point line, as the role state and the reserve ask.
    void ToggleLinkLine();
    void RemoveLinkLine() { start.Remove(); }
    void Clear();

private:
    struct Guide {
        const char* name;
        const char* templatePath;
        Weak<LinkLine> line{};
        SceneObject target{};

        void Show(const SceneObject& newTarget);
        void Remove() const;
        void Follow(Vec2 from) const;
    };

    void OnCreate() override;
    void OnStayPointLink(StayPoint* point, int state);
    void LinkBombSite(Guide& guide, const C4Point* site, int action) const;
    bool IsWaiting() const;
    void ChooseStartPoint() const;
    void FollowAvatar();

    PlayerComponent& player;
    Guide start{"linkLine", "Player/Line.prefab"};
    Guide stay{"stayLine", "Player/Line1.prefab"};
    Guide firstSite{"c4link1", "Player/Line1.prefab"};
    Guide otherSite{"c4link2", "Player/Line2.prefab"};
};

}  // namespace skirmish

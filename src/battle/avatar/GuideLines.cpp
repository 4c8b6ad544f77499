/*
 * Keeps up to four lines running from the avatar to its goals. Events and ToggleLinkLine create or
 * remove the lines and set their targets, and FollowAvatar stretches them in each late frame once
 * the player is ready. The start-point line takes its target from player.startPoint, the others
 * from the point named in their event.
 */
#include "battle/avatar/GuideLines.h"

#include "battle/Inventory.h"
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/points/C4Point.h"
#include "battle/points/StartPoint.h"
#include "battle/points/StayPoint.h"
#include "framework/Logger.h"
#include "framework/ui/UIEvents.h"

namespace skirmish {

namespace {

constexpr int kDefendingTeam = 2;

StartPoint* NearestStartPoint(Vec2 position) {
    const auto points = StartPoint::All();
    // An empty list makes min_element return end, which becomes null here.
    const auto nearest =
        std::ranges::min_element(points, {}, [&](auto* point) { return Distance(point->GetPosition(), position); });
    return nearest == points.end() ? nullptr : *nearest;
}

}  // namespace

// The line is created on the first call; later calls only change the target, so repeated events do
// not pile up lines.
void GuideLines::Guide::Show(const SceneObject& newTarget) {
    if (!line) line = &LinkLine::Create(templatePath, name);
    target = newTarget;
}

// Destroys the object but leaves the weak pointer alone. Show counts on that pointer reading as
// empty afterwards to make a new line.
void GuideLines::Guide::Remove() const {
    if (line) line->Object().Destroy();
}

void GuideLines::Guide::Follow(Vec2 from) const {
    if (line && target) line->Stretch(from, target.Position());
}

void GuideLines::OnCreate() {
    Subscribe(UIEvents::OnStayPointLink, Group::UI, &GuideLines::OnStayPointLink);
    // Ties each bomb-site event to its own guide, so the lines to two sites can exist side by
    // side.
    for (const auto& [event, guide] :
         {std::pair(UIEvents::OnC4PointLink, &firstSite), std::pair(UIEvents::OnC4PointLink1, &otherSite)}) {
        EventManager::Instance().Subscribe(
            event, Group::UI, this, [this, guide](C4Point* site, int action) { LinkBombSite(*guide, site, action); });
    }
    EveryLateFrame([this](float) { FollowAvatar(); });
}

void GuideLines::Clear() {
    for (const auto* guide : {&start, &stay, &firstSite, &otherSite}) guide->Remove();
}

bool GuideLines::IsWaiting() const { return player.state == ROLE_STATE::NONE || player.isDead(); }

void GuideLines::ToggleLinkLine() {
    const auto& match = PlayerManager::Instance();
    // A player in play with bullets needs no start point, so the line goes. Otherwise a line is
    // made, except in quick games or when there is one already.
    if (!IsWaiting() && player.bullet > 0) return start.Remove();
    if (match.IsQuickGame() || start.line) return;
    ChooseStartPoint();
    // Created without a target: FollowAvatar fills it in from player.startPoint, and until then
    // Follow leaves the line alone.
    start.Show({});
    Logger::LogError("create linkline");
    Logger::Log("create link line");
}

/// In the wild any start point will do. Elsewhere the team's own announces itself.
void GuideLines::ChooseStartPoint() const {
    if (!IsWaiting() || !PlayerManager::Instance().IsGameType({GAME_TYPE::HuangYe})) return;
    player.startPoint = NearestStartPoint(player.GetPosition());
}

void GuideLines::OnStayPointLink(StayPoint* point, int state) {
    if (state == StayPoint::kOpen && point) stay.Show(point->Object());
    if (state == StayPoint::kClosed) stay.Remove();
}

void GuideLines::LinkBombSite(Guide& guide, const C4Point* site, int action) const {
    if (player.groupIndex == kDefendingTeam || player.state != ROLE_STATE::ALIVE || !player.inventory->hasC4()) return;
    if (action == C4Point::kLink && site) guide.Show(site->Object());
    if (action == C4Point::kUnlink) guide.Remove();
}

void GuideLines::FollowAvatar() {
    if (!player.isReady) return;
    const auto& match = PlayerManager::Instance();
    const Vec2 position = player.GetPosition();
    const bool alive = player.state == ROLE_STATE::ALIVE;
    // The start points may be placed after the line was made.
    if (start.line && !player.startPoint) ChooseStartPoint();
    // Set afresh in each frame because the start point can change; with none, the empty target
    // stops Follow.
    start.target = player.startPoint ? player.startPoint->Object() : SceneObject();
    // Outside HuangYe, a living player with 0 bullets has this line follow, while one with 5 does
    // not.
    if (IsWaiting() || (alive && player.bullet <= 0 && !match.IsGameType({GAME_TYPE::HuangYe}))) start.Follow(position);
    if (!alive) return;
    for (const auto* guide : {&stay, &firstSite, &otherSite}) guide->Follow(position);
}

}  // namespace skirmish

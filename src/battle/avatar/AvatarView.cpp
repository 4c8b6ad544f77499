/*
 * Draws an avatar by setting properties on its scene object. Refresh copies team, number, name and
 * state marks from the player when called, while TurnArrow runs at fixed steps, for the local
 * avatar only.
 */
#include "battle/avatar/AvatarView.h"

#include <QtMath>

#include "battle/PlayerComponent.h"
#include "platform/core/Text.h"

namespace skirmish {
namespace {
constexpr int kHighestNumber = 999;
/// Metres to move before the arrow turns.
constexpr float kTurnDistance = 0.1F;
}  // namespace

void AvatarView::OnCreate() {
    if (player.isLocal) EveryFixedStep([this](float) { TurnArrow(); });
}

void AvatarView::Refresh() const {
    // A number outside 1 to 999, such as 0 or 1000, is drawn as an empty text.
    const bool numbered = player.playerNo >= 1 && player.playerNo <= kHighestNumber;
    Object().Set("team", player.groupIndex);
    Object().Set("number", numbered ? QString::number(player.playerNo) : QString());
    Object().Set("playerName", ToQt(player.name));
    Find("state").SetActive(player.isDead());
    Find("rescue").SetActive(player.state == ROLE_STATE::RESCUE);
}

void AvatarView::TurnArrow() {
    const Vec2 moved = player.GetPosition() - lastTurn;
    // lastTurn changes only when the arrow turns, so small moves add up: after 0.06 nothing
    // happens, after another 0.06 the same way the sum of 0.12 turns it.
    if (!player.isReady || moved.Length() <= kTurnDistance) return;
    // With x as the first argument the angle is measured from the y axis: a move along y gives 0,
    // one along x gives 90.
    Object().Set("heading", qRadiansToDegrees(std::atan2(moved.x, moved.y)));
    lastTurn = player.GetPosition();
}

}  // namespace skirmish

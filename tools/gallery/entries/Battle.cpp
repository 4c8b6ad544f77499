/*
 * Registers screens of a running match with the gallery, through a static object whose constructor
 * puts them into the shared map. Each one starts a match, places the local player and then changes
 * the others through the venue's match, as a server would. StartMatch has to come first, since the
 * player managers and the match are used right after it.
 */
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "battle/gun/BulletManager.h"
#include "battle/gun/GunManager.h"
#include "gallery/Gallery.h"
#include "venue/game/Match.h"

namespace skirmish {
namespace {

/// Brings the scripted players into view around the local one.
void Gather(Harness& app, venue::Match& match) {
    // The circle is laid around where the local player stands now, so PlacePlayer must come before
    // Gather.
    const Vec2 centre = PlayerManager::Instance().localPlayerComponent->GetPosition();
    for (float angle = 0.4F; auto& player : match.room.players) {
        if (!player.scripted) continue;
        // Spreads them on an ellipse of 20 by 11. The first, at 0.4, stands off by about (18.4,
        // 4.3), the second, at 1.65, by (-1.6, 11). Five steps make 6.25, almost a full turn, so a
        // sixth would nearly cover the first.
        match.Move(player, centre + Vec2{20 * std::cos(angle), 11 * std::sin(angle)});
        angle += 1.25F;
    }
    app.Advance(3);
}

const Gallery battle = {
    {"avatars",
     [](Harness& app) {
         auto& match = app.StartMatch(GAME_TYPE::HuangYe);
         match.SetState(match.room.Get("b1"), ROLE_STATE::RESCUE);
         match.SetState(match.room.Get("b3"), ROLE_STATE::DEAD);
         app.PlacePlayer({});
         Gather(app, match);
     }},
    {"guide-start-point",
     [](Harness& app) {
         auto& match = app.StartMatch(GAME_TYPE::TuanDui);
         // A position of (50, 20) becomes (30, 22).
         app.PlacePlayer(PlayerManager::Instance().localPlayerComponent->GetPosition() * 0.6F + Vec2{0, 10});
         match.SetState(match.room.Get("u1"), ROLE_STATE::DEAD);
         app.Advance(4);
     }},
    {"guide-bomb-sites",
     [](Harness& app) {
         app.StartMatch(GAME_TYPE::MaiBao);
         app.PlacePlayer({});
     }},
    // Tap the map to fire.
    {"virtual-gun",
     [](Harness& app) {
         auto& match = app.StartMatch(GAME_TYPE::TuanDui);
         app.PlacePlayer({});
         Gather(app, match);
         BulletManager::Instance().LoadAssets();
         GunManager::Instance().LoadAssets();
         PlayerManager::Instance().LocalPlayerFire(PlayerManager::Instance().GetPlayerById("b3")->GetPosition());
         app.Advance(0.08);
     }},
};

}  // namespace
}  // namespace skirmish

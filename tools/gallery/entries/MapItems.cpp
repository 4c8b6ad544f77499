/*
 * Lists gallery screens of things that lie on the field. Each entry starts a HuangYe match, places
 * the player, and lets some time pass before the picture is taken. Two of them also fill the field
 * in between.
 */
#include <numbers>

#include "battle/PlayerManager.h"
#include "gallery/Gallery.h"
#include "venue/game/Match.h"

namespace skirmish {
namespace {

void ShowEveryItem(Harness& app) {
    auto& match = app.StartMatch(GAME_TYPE::HuangYe);
    auto& field = match.field;
    app.PlacePlayer({});
    constexpr std::array kKeys = {"helmet_2",      "armor_2", "bag_2",       "clip_fast",  "bullets",
                                  "signalBattery", "bandage", "aidPacket",   "medicalKit", "signalGun",
                                  "mine",          "c4",      "realive_card"};
    // Spreads the 13 items evenly on a circle of radius 10: the step is 2π/13, about 0.48, so the
    // first lies at (10, 0) and the second near (8.9, 4.6).
    for (float angle = 0; const char* key : kKeys) {
        field.Spawn(key, Vec2{std::cos(angle), std::sin(angle)} * 10);
        angle += 2 * std::numbers::pi_v<float> / kKeys.size();
    }
    field.Arm(match.room.Get(PlayerManager::Instance().userId), field.Make("mine"), {-5, -1});
    field.CallAirDrop({-14, 11});
    app.Advance(3.2);
}

void ShowEveryPoint(Harness& app) {
    auto& field = app.StartMatch(GAME_TYPE::HuangYe).field;
    app.PlacePlayer({});
    for (int index = 1; index <= 3; ++index) {
        // Index 1 gives 12, index 2 gives 0 and index 3 gives -12, a row for each index with a
        // column for each kind.
        const float y = 12 * static_cast<float>(2 - index);
        for (const auto& [key, x] : {std::pair("startPoint", -22.F), {"bombSite", -10.F}, {"capturePoint", 12.F}}) {
            Json point = field.Make(key, {x, y});
            point.update({{"index", index}, {"name", "据点"}, {"itemState", 1}});
            field.Spawn(point);
        }
    }
    app.Advance(1);
}

const Gallery mapItems = {
    {"items-every-kind", ShowEveryItem},
    {"items-points", ShowEveryPoint},
    {"items-circle",
     [](Harness& app) {
         app.StartMatch(GAME_TYPE::HuangYe);
         app.PlacePlayer({28, 10});
         app.Advance(1);
     }},
};

}  // namespace
}  // namespace skirmish

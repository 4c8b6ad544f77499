/*
 * Moves and fires for the scripted players of a match, one time step after another. In each step a
 * standing player may shoot and then walks, towards the match's objective or else to a random spot
 * of its own; one that is not standing waits and, if the match allows it, is put back at its
 * team's start. Effects go through the match and its field, and only the roaming goals are kept
 * here.
 */
#include "venue/game/Script.h"

#include "venue/Grounds.h"
#include "venue/game/Match.h"

namespace skirmish::venue {
namespace {

// Slow, and poor shots, so that someone steering with a mouse has a chance.
constexpr double kMetresPerSecond = 1.2;
constexpr double kSecondsPerShot = 7;
constexpr float kRange = 12;
constexpr double kSecondsDead = 10;

}  // namespace

void Script::Step(double dt) {
    for (auto& player : match->room.players) {
        if (!player.scripted || match->IsOver()) continue;
        if (player.IsStanding()) {
            // With a step of 0.1 s, a draw between 0 and 7 falls below it about once in 70 steps,
            // so the average stays at one shot in 7 seconds whatever the step length.
            if (match->random.bounded(kSecondsPerShot) < dt) Fire(player);
            if (match->HasPositions()) Walk(player, dt);
        } else if (Clock::Instance().Now() - player.stateSince >= kSecondsDead && match->CanRevive(player)) {
            match->Move(player, Grounds::kStartPoints.at(player.team - 1));
            match->Revive(player);
        }
    }
}

void Script::Walk(Player& player, double dt) {
    // A new goal starts at the player's own position, so the check below replaces it at once.
    auto& roam = roamingTo.try_emplace(player.Id(), player.position).first->second;
    if (Distance(roam, player.position) < 1) {
        roam = {static_cast<float>(match->random.bounded(-24, 25)), static_cast<float>(match->random.bounded(-18, 19))};
    }
    // Each keeps a place of its own around a shared objective.
    const auto objective = match->Objective(player);
    // The number serves as an angle in radians, which gives each player its own point 2 m from the
    // objective.
    const auto angle = static_cast<float>(player.number);
    const Vec2 way = (objective ? *objective + Vec2{std::cos(angle), std::sin(angle)} * 2 : roam) - player.position;
    const auto stride = static_cast<float>(kMetresPerSecond * dt);
    // Less than one stride away counts as arrived. Past this check the factor below is at most 1,
    // so a step cannot overshoot.
    if (way.Length() < stride) return;
    match->Move(player, player.position + way * (stride / way.Length()));
    StepOnMines(player);
}

void Script::StepOnMines(Player& player) {
    const auto mine = std::ranges::find_if(match->field.ground, [&](const auto& entry) {
        const Json& item = entry.second;
        return item.at("type") == ITEM_TYPE::Mine && item.at("state") == ITEM_STATE::USED &&
               Distance(ToVec2(item.at("position")), player.position) < 2;
    });
    if (mine == match->field.ground.end()) return;
    const std::string id = mine->first;
    match->field.Trigger(player, id);
    match->field.Blast(player, id);
}

void Script::Fire(Player& player) {
    Player* target = nullptr;
    // Starting at the range leaves out whoever is 12 m away or more. Without positions the
    // distances are drawn at random, and so the choice of target is random too.
    double nearest = kRange;
    for (auto& other : match->room.players) {
        if (other.state != ROLE_STATE::ALIVE || !match->AreEnemies(player, other)) continue;
        const double distance =
            match->HasPositions() ? Distance(player.position, other.position) : match->random.bounded(double{kRange});
        if (distance >= nearest) continue;
        nearest = distance;
        target = &other;
    }
    if (!target) return;
    const int zone = match->random.bounded(4) == 0 ? Match::kHelmet : Match::kVest;
    if (target->scripted) {
        match->Shoot(player, *target, zone);
    } else if (match->room.options.shootAtGear) {
        match->room.options.shootAtGear(zone, player.number);
    }
}

}  // namespace skirmish::venue

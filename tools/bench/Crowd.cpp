/*
 * Places loot once, then moves the scripted players round circles, each on its turn. Positions
 * follow from the step count and the player's number alone, so runs repeat exactly.
 */
#include "bench/Crowd.h"

namespace skirmish::bench {
namespace {

constexpr std::array kLoot = {"helmet_2", "bandage",   "armor_2",    "mine",      "bullets",      "aidPacket",
                              "bag_2",    "clip_fast", "medicalKit", "signalGun", "signalBattery"};
constexpr Vec2 kReach{50, 32};            // an ellipse that nearly fills the venue
constexpr float kGoldenAngle = 2.39996F;  // spreads things evenly
constexpr float kRunningSpeed = 3;        // metres a second

Vec2 Heading(float angle) { return {std::cos(angle), std::sin(angle)}; }

}  // namespace

Crowd::Crowd(venue::Match& match, int items) : match(match) {
    for (int i = 0; i < items; ++i) {
        // The root keeps the density even, as area grows with the square of the radius. The last
        // item gets 1, the rim.
        const Vec2 place = Heading(kGoldenAngle * float(i)) * std::sqrt(float(i + 1) / float(items));
        match.field.Spawn(kLoot[i % kLoot.size()], {place.x * kReach.x, place.y * kReach.y});
    }
}

void Crowd::Step(int runners) {
    ++steps;
    for (auto& player : match.room.players) {
        // `runners` drops for each scripted player, on turn or not, so the same ones always run.
        if (player.scripted && runners-- > 0 && IsTurnOf(player.number)) match.Move(player, PlaceOf(player.number));
    }
}

Vec2 Crowd::PlaceOf(int number) const {
    const auto radius = float(10 + number % 20);
    // Metres run, divided by the radius below to give an angle, so all circles have the same
    // speed.
    const float run = kRunningSpeed * Clock::kFixedStep * float(steps);
    return Heading(kGoldenAngle * float(number) + run / radius) * radius;
}

}  // namespace skirmish::bench

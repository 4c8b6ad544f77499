#pragma once

#include "venue/game/Player.h"

namespace skirmish::venue {

class Match;

/// Plays the scripted players: they walk to their objective or roam, shoot at the nearest enemy in range, step on
/// mines, and come back after a death where the game type lets them.
class Script {
public:
    explicit Script(Match& match) : match(&match) {}

    void Step(double dt);

private:
    void Walk(Player& player, double dt);
    void StepOnMines(Player& player);
    void Fire(Player& player);

    Match* match;
    std::map<std::string, Vec2> roamingTo;
};

}  // namespace skirmish::venue

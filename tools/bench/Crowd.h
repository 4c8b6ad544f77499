#pragma once

#include "venue/game/Match.h"

namespace skirmish::bench {

/// The size of a match. The client's own player is one of the players.
struct Load {
    int players = 0;
    int items = 0;
};

inline constexpr Load kFullMatch{40, 500};
inline constexpr Load kSmallMatch{10, 50};
inline constexpr GAME_TYPE kGameType = GAME_TYPE::HuangYe;

/// Stocks the field of a match, and keeps its scripted players running.
class Crowd {
public:
    /// A client reports its position every this many fixed steps.
    static constexpr int kStepsPerReport = 10;

    Crowd(venue::Match& match, int items);

    /// One fixed step. Of the first `runners` scripted players, those whose turn it is move.
    void Step(int runners);
    /// Where the player of that number is by now.
    Vec2 PlaceOf(int number) const;
    bool IsTurnOf(int number) const { return (steps + number) % kStepsPerReport == 0; }

private:
    venue::Match& match;
    int steps = 0;
};

}  // namespace skirmish::bench

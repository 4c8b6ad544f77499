#pragma once

#include <set>

#include "venue/game/Match.h"

namespace skirmish::venue {

/// Game type 4: the points open one at a time, and a team takes one by holding it alone. Two captures win.
class CaptureMatch : public Match {
public:
    static constexpr int kCapturesToWin = 2;
    static constexpr double kPauseSeconds = 20;

    using Match::Match;

    std::optional<Vec2> Objective(const Player& player) override;
    void SetInPoint(Player& player, bool inside) override;

    /// Opens the next point now, rather than after the pause.
    void Open();

private:
    void OnBegin() override;
    void OnTick() override;
    void OnKill(Player& /*killer*/, int /*losingTeam*/) override {}
    int Leader() const override;

    void Close(int takenBy);
    Json& Point() { return field.ground.at(pointIds[turn % pointIds.size()]); }
    /// The team that is alone in the point, or 0.
    int Holder();
    /// Who is in the point, as its pushes list them.
    Json Members() const;

    std::vector<std::string> pointIds;
    std::size_t turn = 0;
    bool open = false;
    std::set<std::string> present;
    double held = 0;
    Timer next{this};
};

}  // namespace skirmish::venue

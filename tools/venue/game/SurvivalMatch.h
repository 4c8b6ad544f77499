#pragma once

#include "venue/game/Match.h"

namespace skirmish::venue {

/// Game type 1: one life each, rescue by team-mates, and a shrinking circle. The last team standing wins.
class SurvivalMatch : public Match {
public:
    static constexpr int kRescueSeconds = 30;

    using Match::Match;

    std::optional<Vec2> Objective(const Player& player) override;
    bool CanRevive(const Player& player) const override { return player.state == ROLE_STATE::NONE; }
    ReplyCode Rescue(Player& rescuer, Player& target) override;
    void GiveUp(Player& player) override;

private:
    void OnBegin() override { Rest(); }
    void OnJoined(Player& player) override;
    void OnTick() override;
    void OnDown(Player& attacker, Player& target, int cause) override;
    void OnKill(Player& /*killer*/, int losingTeam) override { ++score[losingTeam]; }
    int Leader() const override;

    void Rest();
    void Shrink();
    void TellCircle(const Player& player) const;
    void RemoveMarker(const Player& player);

    std::size_t stage = 0;
    bool shrinking = false;
    Timer circle{this};
    std::map<std::string, std::string> markers;  // a downed player's id -> the marker's item id
};

}  // namespace skirmish::venue

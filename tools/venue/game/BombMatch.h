#pragma once

#include "venue/game/Match.h"

namespace skirmish::venue {

/// Game type 3, one round of it: team 1 wins when its bomb goes off, team 2 by defusing it or by holding out.
/// Wiping out the other team wins too, except that a planted bomb must still be defused.
class BombMatch : public Match {
public:
    using Match::Match;

    std::optional<Vec2> Objective(const Player& player) override;
    bool CanRevive(const Player& player) const override { return player.state == ROLE_STATE::NONE; }
    ReplyCode Plant(Player& player, const std::string& itemId) override;
    ReplyCode Defuse(Player& player) override;

private:
    static constexpr int kAttackers = 1;
    static constexpr int kDefenders = 2;

    void OnBegin() override;
    void OnJoined(Player& player) override;
    void OnTick() override;
    void OnKill(Player& killer, int losingTeam) override;
    int Leader() const override { return planted ? kAttackers : kDefenders; }
    void PublishResult(int winner) override;

    static std::optional<std::string> BombOf(const Player& player);
    void DropBomb(Player& player);

    bool handedOut = false;
    std::optional<Vec2> planted;
    double defusing = 0;
    Timer fuse{this};
};

}  // namespace skirmish::venue

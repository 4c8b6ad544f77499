#pragma once

#include <QRandomGenerator>

#include "platform/core/Timer.h"
#include "venue/game/Field.h"
#include "venue/game/Room.h"

namespace skirmish::venue {

/// One match. As it stands it is the fight for kills of game types 2, 5 and 6; the other types build on it.
///
/// A player joins in NONE, is activated into a short INIT and then ALIVE, and is shot down to DEAD.
class Match : public Owner {
public:
    static constexpr int kKillsToWin = 10;
    static constexpr double kInvincibleSeconds = 2;
    static constexpr int kHelmet = 1;
    static constexpr int kVest = 2;

    explicit Match(Room& room);

    void Begin();
    bool IsOver() const { return over; }
    /// Ends it as if its time had run out.
    void Finish() { End(Leader()); }
    void Shorten(double seconds) { endTime -= seconds; }

    /// The reply to a join or a rejoin. What the client must know besides follows it as pushes.
    Json Join(Player& player, bool returning);
    void Move(Player& player, Vec2 position);
    void Revive(Player& player);
    /// Full blood, bullets and clip.
    void Resupply(Player& player);
    void Shoot(Player& shooter, Player& target, int zone);
    /// `cause` is 1 for a shot and 2 for a mine.
    void Wound(Player& attacker, Player& target, int damage, int cause);
    void CountKill(Player& killer, int losingTeam);
    void SetState(Player& player, ROLE_STATE state, const Json& info = Json::object());

    bool AreEnemies(const Player& a, const Player& b) const;
    bool HasPositions() const;
    /// Everyone's figures, best first.
    Json Standings() const;

    /// Where a scripted player wants to be; nothing lets it roam.
    virtual std::optional<Vec2> Objective(const Player& /*player*/) { return std::nullopt; }
    virtual bool CanRevive(const Player& player) const { return !player.IsStanding(); }

    // The messages that only some game types know.
    virtual ReplyCode Plant(Player& /*player*/, const std::string& /*itemId*/) { return kRefused; }
    virtual ReplyCode Defuse(Player& /*player*/) { return kRefused; }
    virtual ReplyCode Rescue(Player& /*rescuer*/, Player& /*target*/) { return kRefused; }
    virtual void GiveUp(Player& /*player*/) {}
    virtual void SetInPoint(Player& /*player*/, bool /*inside*/) {}

    Room& room;
    Field field{*this};
    QRandomGenerator random{7};
    /// By team: its losses, or in the capture game its captures.
    std::map<int, int> score;

protected:
    static constexpr double kTick = 0.25;

    virtual void OnBegin() {}
    virtual void OnJoined(Player& /*player*/) {}
    virtual void OnTick() {}
    virtual void OnDown(Player& attacker, Player& target, int cause);
    virtual void OnKill(Player& killer, int losingTeam);
    /// The team that is ahead, or 0.
    virtual int Leader() const;
    virtual void PublishResult(int winner);

    void Kill(Player& killer, Player& target, int cause);
    void End(int winner);
    void PublishScore() const { room.Broadcast("OnBattleInfo", {{"data", ByTeam(score)}}); }
    int StandingIn(int team) const;
    static Json ByTeam(const std::map<int, int>& values);
    static double Now() { return Clock::Instance().Now(); }

private:
    void Prepare(Player& player);
    /// A returning client is told what it carries.
    static void TellBag(const Player& player);
    void Tick();
    static Json KillInfo(const Player& player);

    bool over = false;
    double endTime = 0;
    Timer tick{this};
};

}  // namespace skirmish::venue

#pragma once

#include <list>

#include "platform/core/Owner.h"
#include "platform/core/Timer.h"
#include "venue/game/Player.h"

namespace skirmish::venue {

class Match;

/// The codes of socket replies.
enum ReplyCode { kOk = 1, kRefused = 500, kSomeoneHasNoTeam = 10502 };

struct RoomOptions {
    int scriptedPlayers = 5;
    /// Whether the scripted players walk and shoot, and the field is stocked with items. Tests mostly want neither.
    bool lively = false;
    /// A scripted player's shot at a client goes to its gear, and counts only if the client then reports it.
    std::function<void(int zone, int shooterNumber)> shootAtGear;
};

/// One room: its players and their teams, its owner, and its match.
///
/// It opens with scripted players in their teams, numbered from 4. Outside the free-for-all, "b1" is always in
/// team 1 and "b3" in team 2.
class Room : public Owner {
public:
    Room(Records& records, Json& record, const RoomOptions& options);
    ~Room() override;

    GAME_TYPE Type() const { return record.at("gameType"); }
    Player* Find(std::string_view id);
    /// Throws when there is none.
    Player& Get(std::string_view id);
    bool HasClients() const;
    bool IsPlaying() const;
    void Broadcast(const std::string& name, const Json& body) const;

    Player& Enter(Account& account);
    void Leave(const Player& player);
    /// Tells everyone how many clients are in the room.
    void CountClients() const;
    Json Description() const;
    ReplyCode JoinTeam(Player& player, int team);
    void SetOwner(const Player& player);
    ReplyCode Start();
    /// The push that sends a client into the match.
    Json StartPush() const { return {{"state", GameState::START}, {"round", Round()}}; }
    Json Round() const { return {{"total", kRounds}, {"num", round}}; }

    static constexpr int kRounds = 3;

    Json& record;
    const RoomOptions& options;
    std::list<Player> players;
    std::string ownerId;
    /// The running match, or the last one.
    std::unique_ptr<Match> match;
    // Only the bomb game has rounds.
    int round = 0;
    std::map<int, int> roundsWon;

private:
    Timer closing{this};
};

}  // namespace skirmish::venue

#pragma once

#include <functional>
#include <map>

#include "platform/core/Vec2.h"
#include "venue/Records.h"

namespace skirmish::venue {

/// Someone in a room: a client, or a scripted player.
struct Player {
    explicit Player(Account& account) : account(account) {}

    const std::string& Id() const { return account.id; }
    bool IsStanding() const { return inGame && (state == ROLE_STATE::ALIVE || state == ROLE_STATE::INIT); }

    /// Does nothing for a scripted player, or while the client's link is down.
    void Push(const std::string& name, const Json& body) const {
        if (link) link(name, body);
    }

    Json Group() const { return {{"index", team}, {"num", number}}; }
    Json Record() const;

    Account& account;
    bool scripted = false;
    std::function<void(const std::string& name, const Json& body)> link;

    int team = -1;
    int number = -1;  ///< unique in the room; the gear reports a shooter by it

    // These start afresh with each match.
    bool inGame = false;
    ROLE_STATE state = ROLE_STATE::NONE;
    double stateSince = 0;
    Vec2 position;
    int blood = 0;
    int bullet = 0;
    Tally tally;
    std::string downedBy;
    std::map<ITEM_TYPE, Json> worn;
    std::map<std::string, Json> bag;
};

Json ToJson(Vec2 position);
Vec2 ToVec2(const Json& position);

}  // namespace skirmish::venue

#pragma once

#include <deque>
#include <string>

#include "framework/GameTypes.h"
#include "platform/core/Json.h"

namespace skirmish::venue {

// The seeded sign-ins. The newcomer has no role yet.
inline constexpr auto kPlayerName = "player";
inline constexpr auto kNewcomerName = "newcomer";
inline constexpr auto kStaffName = "staff";
inline constexpr auto kPassword = "skirmish";

inline constexpr auto kSecret = "standinvenue00000000";
inline constexpr auto kClientType = "skirmish";
inline constexpr auto kGroupId = "g1";

/// What one player did in one match.
struct Tally {
    int kill = 0;
    int beKill = 0;
    int dps = 0;
    int beDps = 0;
};

struct Account {
    std::string id;
    std::string name;
    std::string password;
    std::string nickName{};  ///< empty until there is a role
    int roleIndex = 1;
    std::string icon{};
    Json mails = Json::array();
    Json history = Json::array();  ///< newest first

    void AddBattle(int roomIndex, bool won, const Tally& tally, const std::string& time);
    Json Statistics() const;
};

/// Everything that the venue remembers, shared by the web service and the game server. It starts seeded:
/// the player "u1", the newcomer "u2", scripted players "b1" and on, and rooms "r1" to "r6", one of each game type.
struct Records {
    Records();

    Account* FindById(std::string_view id);
    Account* FindByName(std::string_view name);
    Account& AddAccount(std::string name, std::string password);
    /// The n-th scripted player, from 1, made on first use.
    Account& ScriptedPlayer(int number);
    Json& Room(GAME_TYPE type) { return rooms.at(static_cast<int>(type) - 1); }

    std::deque<Account> accounts;
    Json shops;
    Json rooms;
    Json levels;
    Json maps = Json::array();
};

std::string TimeText(int hoursAgo = 0);

}  // namespace skirmish::venue

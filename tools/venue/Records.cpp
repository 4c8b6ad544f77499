/*
 * Seeds the venue's state as JSON records and accounts, then finds accounts and adds to them. The
 * constructor creates the sign-in accounts before the scripted players, and that order matters
 * because AddAccount derives an id from how many accounts exist. Lookups hand out pointers into a
 * deque, which stay valid while accounts are appended but not once one is erased. Match totals are
 * not stored: Statistics works them out from the history on each call.
 */
#include "venue/Records.h"

#include <fmt/format.h>

#include <QDateTime>
#include <algorithm>

#include "venue/Grounds.h"

namespace skirmish::venue {
namespace {

constexpr auto kGroupName = "北郊拓展基地";

Json Shop(const char* groupId, const char* groupName, const char* name, const char* region, const char* address) {
    return {{"groupId", groupId}, {"groupName", groupName}, {"name", name}, {"region", region}, {"address", address}};
}

// Type 3 gives room "r3" with index 103. Rooms must be appended in type order from 1, since Room
// finds one at position type - 1.
Json RoomRecord(int type) {
    const Json circle = {
        {"intervalMin", 1}, {"intervalNotice", 1}, {"diameter", 90}, {"zoomSpeed", 0.5}, {"radiusMin", 8}};
    const Json map = {{"_id", "m1"}, {"groupId", kGroupId}, {"areaId", "a1"}};
    return {{"_id", fmt::format("r{}", type)},
            {"serverId", "game-1"},
            {"name", fmt::format("{} 号房间", 100 + type)},
            {"index", 100 + type},
            {"state", 1},
            {"groupName", kGroupName},
            {"areaName", "松林营地"},
            {"startTime", TimeText()},
            {"duration", 30},
            {"longitude", Grounds::kLongitude},
            {"latitude", Grounds::kLatitude},
            {"gameMode", 7},
            {"gameType", type},
            {"groupNum", type == 1 ? 4 : 2},
            {"gameConfig",
             {{"blood", 100}, {"weight", 100}, {"bullet", 600}, {"gameTime", 5}, {"signal", 100}, {"circle", circle}}},
            {"mapConfig", Json::array({map})}};
}

Json Levels() {
    constexpr std::array kTitles = {"新兵", "列兵", "下士", "中士", "上士", "少尉", "上尉", "少校"};
    const auto threshold = [](int level) { return 100 * level * level; };
    Json levels = Json::array();
    for (int id = 0; const char* title : kTitles) {
        // A level ends one point below the next threshold, so level 1 covers 100 to 399 and level
        // 2 starts at 400. The last level has no next threshold and gets a fixed upper bound.
        const int most = id + 1 == std::ssize(kTitles) ? 999999 : threshold(id + 1) - 1;
        levels.push_back({{"id", id}, {"title", title}, {"score", threshold(id)}, {"maxScore", most}});
        ++id;
    }
    return levels;
}

// Each further mail is dated 20 hours earlier: the first is 20 hours old, the third 60.
void AddMail(Account& account, const char* title, const char* content, int state) {
    const auto index = account.mails.size() + 1;
    account.mails.push_back({{"_id", fmt::format("mail{}", index)},
                             {"index", index},
                             {"title", title},
                             {"sender", kGroupName},
                             {"content", content},
                             {"createAt", TimeText(static_cast<int>(index) * 20)},
                             {"state", state}});
}

void AddPastBattles(Account& account, int count) {
    // Counts down because AddBattle puts each match in front, so the newest must go in last. The
    // tallies come from arithmetic alone and repeat on each start. With count 7, game 7 has 42 % 9
    // = 6 kills and 28 % 5 = 3 deaths, a win 182 hours ago.
    for (int game = count; game > 0; --game) {
        const int kills = (game * 5 + count) % 9;
        const int deaths = (game * 3 + count) % 5;
        account.AddBattle(101 + game % 6, kills > deaths, {kills, deaths, kills * 110, deaths * 120},
                          TimeText(game * 26));
    }
}

}  // namespace

std::string TimeText(int hoursAgo) {
    // The LL suffix makes the product 64 bits wide, so a large number of hours does not overflow
    // an int.
    return QDateTime::currentDateTime().addSecs(-3600LL * hoursAgo).toString(u"yyyy-MM-dd HH:mm:ss").toStdString();
}

void Account::AddBattle(int roomIndex, bool won, const Tally& tally, const std::string& time) {
    history.insert(history.begin(), Json{{"roomIndex", roomIndex},
                                         {"result", won ? 1 : 0},
                                         {"createAt", time},
                                         {"kill", tally.kill},
                                         {"beKill", tally.beKill},
                                         {"dps", tally.dps},
                                         {"beDps", tally.beDps}});
}

Json Account::Statistics() const {
    const auto sum = [this](const char* key) {
        int total = 0;
        for (const auto& battle : history) total += battle.at(key).get<int>();
        return total;
    };
    const int games = static_cast<int>(history.size());
    // A result is 1 or 0, so the sum is the number of wins. Three wins and 20 kills score 350, and
    // an empty history gives zero totals.
    const int wins = sum("result");
    return {{"name", nickName},
            {"roleIndex", roleIndex},
            {"score", 50 * wins + 10 * sum("kill")},
            {"gameCount", games},
            {"winCount", wins},
            {"failCount", games - wins},
            {"killCount", sum("kill")},
            {"beKillCount", sum("beKill")},
            {"dpsCount", sum("dps")},
            {"beDpsCount", sum("beDps")}};
}

Records::Records() : levels(Levels()) {
    shops = Json::array({Shop(kGroupId, kGroupName, "松林营地店", "北京市 昌平区", "松林路 18 号"),
                         Shop("g2", "江湾户外公园", "芦苇滩店", "上海市 杨浦区", "江湾东路 260 号")});
    for (int type = 1; type <= 6; ++type) rooms.push_back(RoomRecord(type));

    auto& player = AddAccount(kPlayerName, kPassword);
    player.nickName = "游骑兵";
    AddPastBattles(player, 7);
    AddMail(player, "欢迎来到松林营地", "开局前请先连接装备，并确认头盔和马甲的电量充足。祝你玩得开心！", 2);
    AddMail(player, "周末占点赛报名", "本周六下午两点举行占点竞技，四人一队，请到前台报名。", 2);
    AddMail(player, "场地安全须知", "雨后池塘周围地面湿滑，请勿奔跑，也不要攀爬集装箱。", 1);
    AddAccount(kNewcomerName, kPassword);
    for (int number = 1; number <= 8; ++number) ScriptedPlayer(number);
}

Account* Records::FindById(std::string_view id) {
    const auto found = std::ranges::find(accounts, id, &Account::id);
    return found != accounts.end() ? &*found : nullptr;
}

Account* Records::FindByName(std::string_view name) {
    const auto found = std::ranges::find(accounts, name, &Account::name);
    // Scripted players have an empty name, so an empty search would find one of them. The extra
    // check turns that into no match.
    return found != accounts.end() && !name.empty() ? &*found : nullptr;
}

Account& Records::AddAccount(std::string name, std::string password) {
    return accounts.emplace_back(
        Account{fmt::format("u{}", accounts.size() + 1), std::move(name), std::move(password)});
}

Account& Records::ScriptedPlayer(int number) {
    constexpr std::array kNames = {"山猫", "夜枭", "灰狼", "雪豹", "猎隼", "黑曼巴", "铁犀", "赤狐"};
    const auto id = fmt::format("b{}", number);
    if (auto* known = FindById(id)) return *known;
    // Names repeat after eight: number 9 gets the first name again, and the next line appends the
    // 9. Name and password stay empty, so FindByName cannot return this account.
    auto& account = accounts.emplace_back(Account{id, {}, {}, kNames[(number - 1) % kNames.size()], 1 + number % 4});
    if (number > std::ssize(kNames)) account.nickName += std::to_string(number);
    AddPastBattles(account, 2 + number * 5 % 17);
    return account;
}

}  // namespace skirmish::venue

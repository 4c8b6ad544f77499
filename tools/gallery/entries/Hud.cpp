/*
 * Lists gallery screens of the match display, pairing each name with a function that drives a
 * Harness to that screen. Small factories build the functions that differ only in game type or
 * button, and the rest are lambdas that stage one situation. Where a screen depends on a server
 * answer, the entry overrides the route before the click, or pushes the event itself.
 */
#include "battle/PlayerManager.h"
#include "gallery/Gallery.h"
#include "net/NetEvents.h"
#include "net/Routes.h"
#include "support/CrowdedHud.h"
#include "venue/game/Match.h"

namespace skirmish {
namespace {

using enum GAME_TYPE;

// The type is captured by value because the lambda runs long after this factory has returned.
auto Playing(GAME_TYPE type) {
    return [type](Harness& app) {
        app.venue.game.options.lively = true;
        app.StartMatch(type);
    };
}

auto Crowded(GAME_TYPE type) {
    return [type](Harness& app) { ShowCrowdedHud(app, type); };
}

auto AfterClick(GAME_TYPE type, const char* button) {
    return [=](Harness& app) {
        app.StartMatch(type);
        app.Click(button);
    };
}

/// More players than fit, in the form of both the results and the team list.
Json ManyRecords() {
    // A default Json is null, and the first push_back turns it into an array.
    Json records;
    for (int number = 1; number <= 14; ++number) {
        // Number 3 alone has the id "u1". Even numbers get the long name. Kills fall from 26 to 0
        // and dps from 3900 to 0, so the last row shows zeros.
        records.push_back({{"userId", number == 3 ? "u1" : "b"},
                           {"name", number % 2 ? "疾风" : "一个名字非常非常非常长的玩家"},
                           {"group", 1},
                           {"no", number * 9},
                           {"kill", 28 - 2 * number},
                           {"beKill", number},
                           {"dps", 4200 - 300 * number}});
    }
    return records;
}

const Gallery hud = {
    {"hud-type1", Playing(HuangYe)},
    {"hud-type2", Playing(TuanDui)},
    {"hud-type3", Playing(MaiBao)},
    {"hud-type4", Playing(ZhanDian)},
    {"hud-type5", Playing(SuZhan)},
    {"hud-type6", Playing(ZiYou)},
    {"hud-crowded1", Crowded(HuangYe)},
    {"hud-crowded3", Crowded(MaiBao)},
    {"hud-crowded4", Crowded(ZhanDian)},
    {"hud-crowded5", Crowded(SuZhan)},
    {"hud-panel-ready",
     [](Harness& app) {
         app.JoinMatch(TuanDui, 2);
         app.Advance(3.1);
     }},
    {"hud-panel-menu", AfterClick(TuanDui, "MenuPanel/MenuBtn")},
    {"hud-panel-empty-bag", AfterClick(TuanDui, "LeftMenuPanel/Bag")},
    {"hud-panel-team",
     [](Harness& app) {
         app.venue.game.Override(Routes::getAllRecordInfo, {{"code", 1}, {"data", ManyRecords()}});
         AfterClick(TuanDui, "GroupBtn")(app);
     }},
    {"hud-result-death",
     [](Harness& app) {
         auto& match = app.StartMatch(MaiBao);
         match.Wound(match.room.Get("b3"), match.room.Get("u1"), 1000, 1);
         app.Advance(4);
     }},
    {"hud-result-round",
     [](Harness& app) {
         app.StartMatch(MaiBao).Finish();
         app.Settle();
     }},
    {"hud-result-free",
     [](Harness& app) {
         app.StartMatch(ZiYou).Finish();
         app.Settle();
     }},
    {"hud-result-all",
     [](Harness& app) {
         // Blue took the first round, and red the other two, losing 12 players to blue's 31.
         app.StartMatch(MaiBao).Finish();
         // Key "1" is red and key "2" is blue in both objects, so red has 2 rounds won and 12
         // losses.
         const Json roundsWon = {{"1", 2}, {"2", 1}};
         const Json losses = {{"1", 12}, {"2", 31}};
         app.venue.game.Push(NetEvents::OnGameGroupResult, {{"data", roundsWon}, {"info", 1}});
         Json records = ManyRecords();
         // Index 2 holds number 3, the record with the id "u1".
         records[2]["name"] = PlayerManager::Instance().playerName;  // the own one
         app.venue.game.Push(NetEvents::OnGamePlayerResult, {{"data", records}, {"group", losses}, {"win", 1}});
         app.Settle();
     }},
};

}  // namespace
}  // namespace skirmish

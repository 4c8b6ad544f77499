// Screens with long names and more rows than fit.

#include <fmt/format.h>

#include "framework/ui/UINoticeTip.h"
#include "gallery/Gallery.h"

namespace skirmish {
namespace {

constexpr int kPlayers = 30;
constexpr auto kLongPlace = "北京市昌平区十三陵镇松林路十八号国际青少年户外拓展训练基地北门停车场东侧";

void FillAccount(venue::Account& player) {
    player.nickName = "穿过整片松林也要把旗子插到对面出生点的那一位游骑兵";
    player.AddBattle(1234567, true, {12345, 6789, 12345678, 9876543}, "2026-05-06T07:08:09Z");
    // A copy, so the edits below leave the account's first mail as it was and the inserts cannot
    // disturb the source. The account must already hold a mail.
    Json mail = player.mails.at(0);
    mail["title"] = mail["sender"] = kLongPlace;
    // Each pass doubles the text, so five passes give 32 copies, one to a line.
    for (int line = 0; line < 5; ++line) mail["content"] = fmt::format("{0}\n{0}", mail.value("content", ""));
    for (int number = 0; number < 30; ++number) {
        mail["_id"] = std::to_string(number);
        // The first copy goes to the top and the later ones to index 4, so the three mails that
        // led the list stay near the top. The account needs at least three mails to begin with, or
        // index 4 would lie past the end.
        player.mails.insert(player.mails.begin() + (number == 0 ? 0 : 4), mail);
    }
}

// All records are changed before the sign-in at the end, so the app meets the long names from its
// first request on.
void Crowd(Harness& app) {
    auto& records = app.venue.records;
    app.venue.game.options.scriptedPlayers = kPlayers;
    // Only the odd numbers, 1 to 29, get the long name, so long and ordinary names stand side by
    // side.
    for (int number = 1; number <= kPlayers; number += 2)
        records.ScriptedPlayer(number).nickName = "一个名字非常非常非常非常长的玩家";
    // A name that looks like markup, to be seen next to the plain ones.
    records.ScriptedPlayer(2).nickName = "<b>x</b>";
    FillAccount(*records.FindById("u1"));

    // Only the first shop gets the long texts; the list is then filled up to eight with copies of
    // the second.
    for (const char* key : {"name", "groupName", "address", "region"}) records.shops[0][key] = kLongPlace;
    while (records.shops.size() < 8) records.shops.push_back(Json(records.shops[1]));
    records.rooms[0].update({{"areaName", kLongPlace}, {"groupName", kLongPlace}, {"index", 20261226}});
    app.SignIn();
}

// Makes a screen that signs in with the crowded records and then presses the given controls from
// left to right. They are captured by value, because the screen runs long after this call has
// returned.
auto FromLobby(auto... controls) {
    return [=](Harness& app) {
        Crowd(app);
        (app.Click(controls), ...);
    };
}

auto Teams(GAME_TYPE type) {
    return [=](Harness& app) {
        Crowd(app);
        // The number of groups is set before the room is entered, so that the room opens with six.
        app.venue.records.Room(type)["groupNum"] = 6;
        app.EnterRoom(type);
        app.Click("GroupListCell1/JoinBtn");
        app.Click("RoomOwner");
    };
}

const Gallery crowded = {
    {"crowded-totals", FromLobby("HeadIcon")},
    {"crowded-ranks", FromLobby("rankBtn")},
    {"crowded-history", FromLobby("BattInfoBtn")},
    {"crowded-mail", FromLobby("mailBtn", "Scroller/Content/MailCell")},
    {"crowded-venues", FromLobby("AreaBtn")},
    {"crowded-rooms", FromLobby("AreaBtn", "ShopCell/EnterBtn")},
    {"crowded-teams-one", Teams(GAME_TYPE::ZiYou)},
    {"crowded-teams-six", Teams(GAME_TYPE::HuangYe)},
    {"crowded-gear",
     [](Harness& app) {
         FromLobby("DeviceBtn")(app);
         // The number fills the last digit of the address, so it has to stay below 10.
         for (int number = 2; number <= 9; ++number)
             app.central->Advertise("C0:DE:00:00:00:0" + std::to_string(number), kLongPlace);
         app.Advance(6.5);
     }},
    {"crowded-map",
     [](Harness& app) {
         Crowd(app);
         app.StartMatch(GAME_TYPE::HuangYe);
         app.PlacePlayer({});
     }},
    {"crowded-tip",
     [](Harness&) {
         // The size is in bytes, three for each of these characters. The place has 36 of them and
         // adds 108, so nine copies bring the text past 900.
         std::string text = "失败:";
         while (text.size() < 900) text += kLongPlace;
         UINoticeTip::Instance().ShowOneButtonTip(kLongPlace, text);
     }},
};

}  // namespace
}  // namespace skirmish

/*
 * Checks what the player sees and hears when the game server pushes an event. Begin enters a room,
 * names the players and subscribes to the interface events; Check then fires each push in the
 * network group and compares the text lines and sounds that come out. Lines from different events
 * share one list, told apart by a prefix, so their order is checked as well. The last two tests go
 * beyond the table, to messages of the venue and to malformed bodies.
 */
#include "battle/PlayerComponent.h"
#include "battle/PlayerManager.h"
#include "framework/ui/UIEvents.h"
#include "net/NetEvents.h"
#include "support/AppTest.h"
#include "venue/game/Match.h"

namespace skirmish {
namespace {

using Texts = std::vector<std::string>;

// One row of the table. Both lists are compared whole, so an empty one means that nothing may
// appear or be played.
struct Case {
    const char* push;
    const char* body;
    Texts lines;  ///< colours are written as R[…], Y[…] and O[…]
    Texts sounds{};
};

/// The player is "u1", in team 1 with "b1"; "b3" is in team 2, and has the player's own name.
class Pushes : public AppTest {
protected:
    // Entering the room comes first, because it creates the players that are then named and put
    // into a team.
    void Begin(GAME_TYPE type) {
        EnterRoom(type);
        auto& players = PlayerManager::Instance();
        players.localPlayerComponent->groupIndex = 1;
        // "b3" gets the player's own name on purpose: code that told players apart by name instead
        // of id would mix the two up.
        for (const auto& [id, name] : {std::pair("u1", "Al"), {"b1", "Bo"}, {"b3", "Al"}}) {
            players.GetPlayerById(id)->name = name;
        }
        auto& bus = EventManager::Instance();
        for (const auto& [event, mark] :
             {std::pair(UIEvents::OnGamePanelTopMsg, "top"), {UIEvents::OnMsgList, "log"}}) {
            // The number of the message kind goes into the line, so "top6 ..." is a panel message
            // of kind 6 and "log1 ..." a list entry of kind 1.
            bus.Subscribe(event, Group::UI, &listener, [this, mark](MsgTextType kind, const std::string& text) {
                Note(fmt::format("{}{} {}", mark, static_cast<int>(kind), text));
            });
        }
        bus.Subscribe(NetEvents::OnHit, Group::UI, &listener, [this](const std::string& text) { Note(text); });
        bus.Subscribe(NetEvents::OnBattleInfo, Group::UI, &listener,
                      [this](int first, int second) { Note(fmt::format("{}:{}", first, second)); });
    }

    // Shortens colour tags for the table: "<color=#ff0000ff>Al</color>" becomes "R[Al]". A colour
    // without a letter here stays visible in full and fails the comparison.
    void Note(const std::string& text) {
        auto line = QString::fromStdString(text);
        line.replace("<color=#ff0000ff>", "R[").replace("<color=#ffff00ff>", "Y[").replace("<color=#ffa500ff>", "O[");
        lines.push_back(line.replace("</color>", "]").toStdString());
    }

    void Check(const std::vector<Case>& cases) {
        for (const auto& expected : cases) {
            SCOPED_TRACE(expected.body);
            // Lines and sounds are emptied for each row, so one row's output cannot satisfy the
            // next.
            lines.clear();
            sound->played.clear();
            // The results are read straight after Fire without moving the clock, so the handlers
            // have to finish within the call.
            EventManager::Instance().Fire(expected.push, Group::Net, Json::parse(expected.body));
            EXPECT_EQ(lines, expected.lines);
            EXPECT_EQ(sound->played, expected.sounds);
        }
    }

    Owner listener;
    Texts lines;
};

TEST_F(Pushes, BecomeLinesAndSounds) {
    // A team game, so "b1" counts as a friend and "b3" as an enemy, which decides the sounds and
    // whether a call for rescue is shown.
    Begin(GAME_TYPE::TuanDui);
    // Hits address the local player as "您", kills use names. Damage may arrive as a number or as
    // text, and state 3 adds the kill line and its sounds. Unknown ids and absent fields have a
    // result too: "gone" is hurt under an empty name by an unknown item for 0 points, and a score
    // without team 1 reads 0:4. Calls for rescue are limited to known teammates. A player may be
    // listed twice among the members of a point.
    Check({
        {"OnHit", R"({"fid":"b3","sid":"u1","pos":2,"state":2,"damage":20})", {"O[Al] 击中了 R[您] 马甲 O[20] 点伤害"}},
        {"OnHit",
         R"({"fid":"u1","sid":"u1","pos":7,"state":3,"damage":"9"})",
         {"R[您] 击中了 R[您] 头盔 O[9] 点伤害", "top1 R[您] 击毙了 R[您]"},
         {"killother", "otherkill"}},
        {"OnKill",
         R"({"killer":{"userId":"u1"},"target":{"userId":"b3","group":2},"type":1})",
         {"top6 R[Al]Y[击败了]R[Al]"},
         {"killenemy2"}},
        {"OnKill",
         R"({"killer":{"userId":"b3"},"target":{"userId":"b1","group":1},"type":3})",
         {"top6 R[Bo]Y[踩中了]R[Al]Y[的地雷]"},
         {"frienddie2"}},
        {"OnKill", R"({"killer":{"userId":"b1"},"target":{"userId":"b3","group":2},"type":3})", {}, {"killenemy1"}},
        {"OnHurt", R"({"id":"u1","type":8,"damage":50})", {"log1 Y[ 你 ]被R[地雷]造成了50点伤害"}},
        {"OnHurt", R"({"id":"gone"})", {"log1 Y[]被未知物品造成了0点伤害"}},
        {"OnRoleState", R"({"userId":"b1","state":4,"group":{"index":1}})", {"top8 队友 R[Bo] 等待您的救援"}},
        {"OnRoleState", R"({"userId":"b3","state":4,"group":{"index":2}})", {}},
        {"OnRoleState", R"({"userId":"gone","state":4,"group":{"index":1}})", {}},
        {"OnItemClear", R"({"id":"b1","type":8,"items":[]})", {"top3 R[Bo] 扫雷 R[0]个"}},
        {"OnSpawnItems", R"({"data":[]})", {}},
        {"OnSpawnItems", R"({"data":[],"type":2})", {"log1 R[大量物品]Y[ 已刷新 ]"}},
        {"OnUseItem", R"({"data":{"type":9}})", {"top5 埋包成功"}, {"maibao_success"}},
        {"OnUseItem", R"({"data":{"type":8,"ownerId":""}})", {}},
        {"OnRescue", R"({"data":0})", {}},
        {"OnRescue", R"({"data":1})", {"top5 复活成功"}},
        {"OnBattleInfo", R"({"data":{"2":4}})", {"0:4"}},
        {"OnStayPointMembers",
         R"({"data":[{"userId":"b3","group":{"index":2}},{"userId":"u1"},{"userId":"b1","group":{"index":1}},{"userId":"u1"}]})",
         {},
         {"staypoint_stay_first", "staypoint_stay_last"}},
        {"OnStayPointEnter",
         R"({"user":{"id":"u1","group":{"index":1}},"data":[{"group":{"index":2}}]})",
         {},
         {"staypoint_stay_last"}},
        {"OnStayPointEnter", R"({"user":{"id":"b1","group":{"index":1}},"data":[]})", {}},
        {"OnGameGroupResult", R"({"info":1})", {}, {"game_over"}},
        {"OnGameGroupResult", R"({"info":2})", {}, {"game_failed"}},
    });
}

// The victim has the same group as the player, yet the sound is that of an enemy's death: the mode
// overrides the group.
TEST_F(Pushes, NobodyIsAFriendInTheFreeForAll) {
    Begin(GAME_TYPE::ZiYou);
    Check({{"OnKill",
            R"({"killer":{"userId":"b3"},"target":{"userId":"b1","group":1},"type":1})",
            {"top6 R[Al]Y[击败了]R[Bo]"},
            {"enemydie"}}});
}

TEST_F(Pushes, TheVenueCountsItsPlayersAndAnnouncesTheEndOfTheRoomsTime) {
    // Must be set before the room is entered, as the notice depends on the duration the venue then
    // works with.
    venue.records.Room(GAME_TYPE::TuanDui)["duration"] = 1;
    EnterRoom(GAME_TYPE::TuanDui);
    EXPECT_EQ(log.Count("OnLineNum: "), 1);
    AdvanceUntil([&] { return IsShown("TimeNoticePanel"); }, 60);
    EXPECT_EQ(TextOf("TimeNoticePanel/Desc"), "房间时间到,将在5分钟后关闭");
}

TEST_F(Pushes, AnEmptyOrIllTypedOneHarmsNothing) {
    StartMatch(GAME_TYPE::HuangYe);
    // Known fields with the wrong types: a list for an id, a number for data, an object for a
    // list, and text for a state or group.
    const Json odd = Json::parse(R"({"id":[],"data":7,"items":{"a":[]},"state":"x","type":{},"user":1,"group":"g"})");
    // Goes through the full list of event names, so a name added to kAll is covered without a
    // change here.
    for (const char* name : NetEvents::kAll) {
        for (const Json& body : {Json::object(), odd}) EventManager::Instance().Fire(name, Group::Net, body);
    }
    // Lets work that a handler put off come due, so that a delayed failure shows as well.
    Advance(1);
    EXPECT_EQ(Scene(), "game");
    // Six players before and after: no malformed push may add or remove one.
    EXPECT_EQ(PlayerManager::Instance().players.size(), 6U);
}

}  // namespace
}  // namespace skirmish

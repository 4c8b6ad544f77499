/*
 * Checks the panels that open from the lobby: profile, leaderboard, battle history, mail, manual,
 * props and rules. The fixture signs in first, and tests then replace a reply, click a button and
 * read the visible texts. Several tests hold replies back while a panel is closed, reopened or
 * left, since a late reply must not add rows twice or touch a panel that is gone. The list tests
 * also feed in incomplete or odd rows to fix what is shown for them.
 */
#include <QDateTime>

#include "battle/PlayerManager.h"
#include "framework/EventManager.h"
#include "framework/scenes/GameSceneManager.h"
#include "net/GameClient.h"
#include "net/web/GameDataManager.h"
#include "support/AppTest.h"
#include "venue/game/Match.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using venue::WebService;

class LobbyPanelsTest : public AppTest {
protected:
    void SetUp() override {
        Launch();
        SignIn();
    }

    // Loads the lobby again, so that the profile asks for its data anew and picks up a reply
    // changed in the meantime.
    void Revisit() { Await(GameSceneManager::Instance().LoadScene(SceneNames::lobby, SceneType::Lobby)); }
    // Wraps the data in a successful reply. It counts for requests made afterwards, so call it
    // before the click or visit that sends them.
    void Answer(const std::string& route, Json data) { venue.web.Override(route, WebService::Success(data)); }

    // Collects visible labels alone, so rows that are hidden or belong to a closed panel do not
    // appear in an expectation.
    std::vector<std::string> Texts(std::string_view path) const {
        std::vector<std::string> texts;
        for (const auto& label : FindAllShown(path)) texts.push_back(Label(label).Text());
        return texts;
    }

    // Builds the text a history cell should have, with the value in yellow after an uncoloured
    // caption.
    static std::string Entry(const std::string& caption, const std::string& value) {
        return caption + "<color=#ffff00ff>" + value + "</color>";
    }
};

using ProfileTest = LobbyPanelsTest;

TEST_F(ProfileTest, TheTitlesAreFetchedOnceAndTheLevelIsOneAboveItsId) {
    Answer("battle/query", {{"score", 399}});
    Revisit();
    EXPECT_EQ(TextOf("ProfilePanel/Index/Text"), "等级: 2");
    // The lobby has been entered twice by now, at sign-in and by Revisit, yet the titles were
    // requested once.
    EXPECT_THAT(venue.web.Received("user/queryLevel"), SizeIs(1));
    // A negative score belongs to no title, and the label must then be empty instead of keeping
    // the old level.
    Answer("battle/query", {{"score", -1}});
    Revisit();
    EXPECT_EQ(TextOf("ProfilePanel/Index/Text"), "");
}

TEST_F(ProfileTest, ThePortraitOpensAndClosesTheTotals) {
    // Without an answer the panel stays shut, so the next click opens it and does not close it.
    venue.web.Override("battle/query", nullptr);
    Click("HeadIcon");
    EXPECT_FALSE(IsShown("PersonCenterPanel"));

    // The numbers give the places on the panel, not the order in the reply: score is listed first
    // but is shown fourth.
    Answer("battle/query", Json::parse(R"({"score": 4, "gameCount": 1, "winCount": 2, "failCount": 3, "killCount": 5,
                                           "beKillCount": 6, "dpsCount": 7, "beDpsCount": 8})"));
    Click("HeadIcon");
    EXPECT_THAT(Texts("Value"), ElementsAre("1", "2", "3", "4", "5", "6", "7", "8"));
    EXPECT_EQ(venue.web.Received("battle/query").back(), (Json{{"id", "u1"}}));
    Click("HeadIcon");
    EXPECT_FALSE(IsShown("PersonCenterPanel"));
}

using RecordsTest = LobbyPanelsTest;

TEST_F(RecordsTest, TheLeaderboardShowsMedalsTitlesAndLiteralNamesAndSkipsABadRow) {
    // Leaves out the kill count on purpose. The cell for it must then be blank, which is why the
    // line checked below ends in a comma.
    const auto row = [](const char* name, Json score) {
        return Json{{"name", name}, {"score", score}, {"roleIndex", 2}, {"gameCount", 9}, {"winCount", 8}};
    };
    // The scores probe the borders of the titles: 100 gets a higher one than 99, 0 still has one
    // and -1 has none. Row e has no numeric score and is left out, but its rank is not given away,
    // so f is sixth.
    Answer("battle/queryPage",
           {row("<b>x</b>", 100), row("b", 99), row("c", -1), row("d", 0), row("e", "?"), row("f", 0)});
    Click("rankBtn");
    EXPECT_THAT(Texts("RankCell/Name/Value"), ElementsAre("<b>x</b>", "b", "c", "d", "f"));
    EXPECT_EQ(Find("RankCell/Name/Value").Get("textFormat").toInt(), Qt::PlainText);
    EXPECT_THAT(Texts("RankCell/Title/Value"), ElementsAre("列兵", "新兵", "无称号", "新兵", "新兵"));
    // The first three places carry a medal picture in place of a number, so the numbers start at
    // 4.
    EXPECT_THAT(Texts("RankCell/Rank/Value"), ElementsAre("4", "6"));
    EXPECT_EQ(Picture(FindAllShown("Rank1").back()).Path(), "Pics/Common/3.png");
    EXPECT_EQ(TextOf("RankCell/WinCount/Value") + "," + TextOf("RankCell/KillCount/Value"), "8,");

    Click("RankPanel/CloseBtn");
    // The titles are needed before the rows. When they fail, the page is not even requested, so
    // its count stays at the 1 of the first opening, and no tip appears.
    venue.web.Override("user/queryLevel", WebService::Failure(0, ""));
    Click("rankBtn");
    EXPECT_THAT(FindAllShown("RankCell"), IsEmpty());
    EXPECT_THAT(venue.web.Received("battle/queryPage"), SizeIs(1));
    EXPECT_EQ(TipText(), "");
}

TEST_F(RecordsTest, ASupersededQueryAddsNoRows) {
    for (const auto& [button, route, cell, count] : {std::tuple{"rankBtn", "battle/queryPage", "RankCell", 9},
                                                     {"BattInfoBtn", "battle/queryPage2", "BattleInfoCell", 7}}) {
        // Both openings have a query waiting when the replies are released. If the first one still
        // added its rows, the lists would hold 18 and 14 cells.
        venue.web.Hold(route);
        Click(button);
        Click("CloseBtn");
        Click(button);
        venue.web.Release(route);
        Settle();
        EXPECT_THAT(FindAllShown(cell), SizeIs(count));
        Click("CloseBtn");
    }
}

TEST_F(RecordsTest, ALongListFillsOverSeveralFramesAndOnlyOnce) {
    // Makes an array of forty copies of one battle. Closing and reopening at once must not let an
    // earlier fill go on beside the new one, or there would be more than forty cells.
    Answer("battle/queryPage2", Json(40, venue.records.FindById("u1")->history.at(0)));
    Click("BattInfoBtn");
    Click("CloseBtn");
    Click("BattInfoBtn");
    Advance(0.2);
    EXPECT_THAT(FindAllShown("BattleInfoCell"), SizeIs(40));
}

TEST_F(RecordsTest, TheHistoryShowsLocalTimesAndAnyNonZeroResultAsAWin) {
    Answer("battle/queryPage2", Json::parse(R"([{"result": 2, "createAt": "2021-05-06 07:08:09", "kill": 3},
        {"result": 0, "createAt": "2021-05-06T07:08:09.500+08:00"}, {"createAt": "2021/5/6 7:08:09"}, {"createAt": "?"}])"));
    Click("BattInfoBtn");
    // These seconds are 07:08:09 at +08:00 on that day. A time with an offset is converted to the
    // local zone, one without is shown as it stands, and text that is no time is shown unchanged.
    const auto local = QDateTime::fromSecsSinceEpoch(1620256089).toString(u"yyyy-MM-dd HH:mm:ss").toStdString();
    const auto plain = Entry("时间:", "2021-05-06 07:08:09");
    const auto lost = Entry("结果:", "输");
    EXPECT_THAT(Texts("title/time/Value"), ElementsAre(plain, Entry("时间:", local), plain, Entry("时间:", "?")));
    // 2 counts as a win like any value but zero, and a missing result counts as lost.
    EXPECT_THAT(Texts("title/result/Value"), ElementsAre(Entry("结果:", "赢"), lost, lost, lost));
    EXPECT_EQ(TextOf("Info/kill/Value"), Entry("击杀:", "3"));
    EXPECT_THAT(venue.web.Received("battle/queryPage2"), ElementsAre(Json{{"userId", "u1"}, {"page_num", 200}}));
}

TEST_F(RecordsTest, APlayedMatchShowsInTheHistory) {
    auto& match = StartMatch(GAME_TYPE::TuanDui);
    match.Wound(match.room.Get("u1"), match.room.Get("b3"), 1000, 1);
    match.Finish();
    Settle();
    GameClient::Instance().Leave(RoomExit::GameOver);
    AdvanceUntil([this] { return Scene() == "lobby" && !IsShown("LoadingPanel"); });

    Click("BattInfoBtn");
    // The account starts with seven battles, as the count for BattInfoBtn above shows, so the
    // match just played makes eight. It is the first cell, which is the one TextOf reads.
    EXPECT_THAT(FindAllShown("BattleInfoCell"), SizeIs(8));
    EXPECT_EQ(TextOf("title/roomIndex/Value"), Entry("房间号:", "102"));
    EXPECT_EQ(TextOf("title/result/Value"), Entry("结果:", "赢"));
    EXPECT_EQ(TextOf("Info/kill/Value"), Entry("击杀:", "1"));
}

TEST_F(LobbyPanelsTest, RepliesThatArriveAfterTheLobbyIsLeftTouchNothing) {
    const auto routes = {"battle/query", "battle/queryPage", "battle/queryPage2", "userMail/read", "userMail/delete"};
    for (const char* route : routes) venue.web.Hold(route);
    for (const char* control : {"HeadIcon", "rankBtn", "CloseBtn", "BattInfoBtn", "CloseBtn", "mailBtn", "MailCell",
                                "Del", "MenuPanel/Back", "ruleBtn"}) {
        Click(control);
    }
    ASSERT_EQ(Scene(), "rule");
    // Makes sure that all five replies are really outstanding. If a click had sent nothing, the
    // rest of the test would prove less than it seems to.
    ASSERT_EQ(venue.web.HeldCount(), 5);
    for (const char* route : routes) venue.web.Release(route);
    Settle();
    EXPECT_EQ(Scene(), "rule");  // the sanitizers are the real check
}

class MailTest : public LobbyPanelsTest {
protected:
    /// Mail n has the id "n", the title "t<n>" and the content "c<n>".
    void Open(const std::vector<int>& states) {
        // The reference is bound to the list inside the service's record, so the loop fills that
        // list directly. Ids come from the size before each insertion and start at 0. The client's
        // own list is set afterwards, so that both sides agree.
        Json& mails = venue.records.FindById("u1")->mails = Json::array();
        for (const int state : states) {
            const auto n = std::to_string(mails.size());
            mails.push_back({{"_id", n}, {"title", "t" + n}, {"content", "c" + n}, {"state", state}});
        }
        GameDataManager::Instance().mails = mails;
        Click("mailBtn");
    }

    // Counts visible rows, not ids: with the states {0, 2, 2} the first mail is not listed, so row
    // 1 is mail 2.
    void Select(int row) { Click(FindAllShown("MailCell").at(row)); }
    std::string Pane() const { return TextOf("Mail/Content/Title") + "|" + TextOf("Mail/Content/Content"); }
};

TEST_F(MailTest, OnlyAClickMarksAMailAsReadOrOffersItForDeletion) {
    Open({0, 2, 2});
    EXPECT_EQ(Pane(), "t1|c1");
    // Mail 1 is displayed but was not clicked, so Del must send nothing. After the click on row 1,
    // mail 2 alone is reported as read.
    Click("Del");
    Select(1);
    EXPECT_EQ(Pane(), "t2|c2");
    Click("MenuPanel/Back");
    Click("mailBtn");
    EXPECT_THAT(Texts("MailCell/State"), ElementsAre("未读", "已读"));
    EXPECT_THAT(venue.web.Received("userMail/read"), ElementsAre(Json{{"id", "2"}, {"userId", "u1"}}));
    EXPECT_THAT(venue.web.Received("userMail/delete"), IsEmpty());
}

TEST_F(MailTest, AMailGoesOnlyWhenTheServiceAgrees) {
    Open({1});
    Select(0);
    // Null, an object without fields and a refusal all count as no, and the mail has to stay in
    // the pane.
    for (const Json& reply : {Json(), Json::object(), WebService::Failure(0, "")}) {
        venue.web.Override("userMail/delete", reply);
        Click("Del");
        EXPECT_EQ(Pane(), "t0|c0") << reply;
    }
    venue.web.Restore("userMail/delete");
    Click("Del");
    EXPECT_EQ(Pane(), "|无邮件");
    EXPECT_THAT(FindAllShown("MailCell"), IsEmpty());
    EXPECT_EQ(venue.web.Received("userMail/delete").back(), (Json{{"mailId", "0"}, {"userId", "u1"}}));
}

TEST_F(MailTest, AReplyActsOnTheMailItWasAskedFor) {
    Open({2, 2, 7, 2});
    venue.web.Hold("userMail/delete");
    // The selection moves on to mail 3 while the deletion of mail 1 is still open. The reply must
    // remove mail 1 and leave the pane on mail 3. The unusual state 7 is listed with an empty
    // state text.
    Select(1);
    Click("Del");
    Select(3);
    venue.web.Release("userMail/delete");
    Settle();
    EXPECT_THAT(Texts("MailCell/Title"), ElementsAre("t0", "t2", "t3"));
    EXPECT_THAT(Texts("MailCell/State"), ElementsAre("未读", "", "已读"));
    EXPECT_EQ(Pane(), "t3|c3");
}

TEST_F(LobbyPanelsTest, TheManualHasEightPagesAndAlwaysOpensOnTheFirst) {
    Click("ManualBtn");
    // Remembers the button of the first page. Finding the same object after reopening proves that
    // the manual starts there again.
    const SceneObject first = Find("NextBtn");
    // Eight turns go past the last page and close the manual by themselves, while after three it
    // has to be cancelled. Both ways must lead back to the first page.
    for (const int turns : {8, 3}) {
        for (int turn = 0; turn < turns; ++turn) {
            ASSERT_THAT(FindAllShown("NextBtn"), SizeIs(1));
            Click("NextBtn");
        }
        if (turns < 8) Click("CancelBtn");
        EXPECT_FALSE(IsShown("ManualPanel"));
        Click("ManualBtn");
        EXPECT_THAT(FindAllShown("NextBtn"), ElementsAre(first));
    }
}

TEST_F(LobbyPanelsTest, ThePropsFormOffersTheRecordsNamesOnce) {
    Click("propsBtn");
    Click("PropsCreate");
    EXPECT_FALSE(IsShown("PropsListPanel"));
    Click("PropsList");
    EXPECT_FALSE(IsShown("PropsAddPanel"));

    // The names are expected in the order given here, not sorted by key. Opening the form twice
    // must not list them twice.
    GameDataManager::Instance().props = {{"2", {{"name", "A"}}}, {"1", {{"name", "B"}}}};
    for (const char* control : {"PropsCreate", "PropsList", "PropsCreate", "OptionCell/Value"}) Click(control);
    ASSERT_THAT(Texts("Option"), ElementsAre("A", "B"));
    Click(FindAllShown("Option").back());
    EXPECT_TRUE(log.Has(R"(find obj {"name":"B"})"));

    // The event opens the details next to the list and closes the form that was open until then.
    EventManager::Instance().Fire("OnShowInfo", "PropsPanel");
    EXPECT_TRUE(IsShown("PropsInfoPanel") && IsShown("PropsListPanel") && !IsShown("PropsAddPanel"));
    Click("PropsMenuPanel/Back");
    EXPECT_EQ(Scene(), "lobby");
}

TEST_F(LobbyPanelsTest, TheRulesOpenOnTheListAtEveryVisit) {
    // The first visit ends on the details, so the second one shows whether the choice of panel is
    // reset.
    for (int visit = 0; visit < 2; ++visit) {
        Click("ruleBtn");
        EXPECT_TRUE(IsShown("RuleListPanel") && !IsShown("RuleInfoListPanel"));
        Click("RuleAdd");
        EXPECT_TRUE(!IsShown("RuleListPanel") && IsShown("RuleInfoListPanel"));
        Click("RuleMenuPanel/Back");
        EXPECT_EQ(Scene(), "lobby");
    }
}

}  // namespace
}  // namespace skirmish

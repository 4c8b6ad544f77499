/*
 * Follows an account from the first launch through consent, sign-in and the creation of a role to
 * the lobby. The fixtures build on each other: LoginTest launches and consents, and RoleTest goes
 * on to sign in as a newcomer. Replies of the web service are shaped with Override, Hold and
 * Restore, and Received lists the requests that reached it. Restart followed by Launch shows what
 * survives the end of a run.
 */
#include <QDirIterator>

#include "battle/PlayerManager.h"
#include "framework/Consts.h"
#include "platform/storage/Prefs.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using venue::WebService;

class LoginTest : public AppTest {
protected:
    // Consent comes first because the form does not react to clicks before it. ConsentTest uses
    // the bare AppTest for that reason.
    void SetUp() override {
        Launch();
        Click("agreeBtn");
    }

    void Submit(std::string_view name, std::string_view password) {
        Type("LoginForm/UserName", name);
        Type("LoginForm/Password", password);
        Click("LoginForm/Login");
    }

    // Searches the raw bytes of each file below the data folder. Files that cannot be opened are
    // skipped, and an empty folder gives false, so a false result means little unless another
    // search is seen to succeed.
    bool DataFolderHolds(const char* text) const {
        for (QDirIterator files(QString::fromStdString(DataDir()), QDir::Files, QDirIterator::Subdirectories);
             files.hasNext();) {
            QFile file(files.next());
            if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text)) return true;
        }
        return false;
    }
};

using ConsentTest = AppTest;

TEST_F(ConsentTest, ItBlocksTheFormUntilItIsGivenAndIsAskedOnce) {
    // With consent given, an empty form would answer with a tip. No tip therefore means that the
    // click never reached the form.
    Click("LoginForm/Login");
    EXPECT_EQ(TipText(), "");
    Click("PrivacyPopPanel/bg/viewBtn");
    EXPECT_TRUE(IsShown("Privacy"));
    Click("privacyBack");
    Click("agreeBtn");
    EXPECT_FALSE(IsShown("PrivacyPopPanel"));

    Restart();
    Launch();
    EXPECT_FALSE(IsShown("PrivacyPopPanel"));
}

TEST_F(LoginTest, ThePasswordIsRememberedInTheKeyStoreAlone) {
    constexpr auto kSecret = "correct horse";
    // The account gets a password of its own, distinctive enough that a match in the log or in a
    // file can hardly be chance.
    venue.records.FindById("u1")->password = kSecret;
    Submit(venue::kPlayerName, kSecret);
    EXPECT_EQ(Scene(), "lobby");
    EXPECT_EQ(TextOf("ProfilePanel/Name/Text"), "游骑兵");
    EXPECT_FALSE(log.Has(kSecret));
    // Finding the user name proves that the search reads the right files, which gives the next
    // check its weight.
    EXPECT_TRUE(DataFolderHolds(venue::kPlayerName));
    EXPECT_FALSE(DataFolderHolds(kSecret));

    Restart();
    Launch();
    EXPECT_EQ(TextOf("LoginForm/UserName"), venue::kPlayerName);
    EXPECT_EQ(TextOf("LoginForm/Password"), kSecret);
    // The field holds the password again after the restart but must not display it in the clear.
    EXPECT_NE(Find("LoginForm/Password").Get("displayText"), kSecret);
}

TEST_F(LoginTest, AFailedSignInSaysWhyAndStoresNothing) {
    // Closes the tip before returning, so that the next call starts from a usable form.
    const auto tipFor = [this](std::string_view name, std::string_view password) {
        Submit(name, password);
        const std::string text = TipText();
        AnswerTip();
        return text;
    };
    EXPECT_EQ(tipFor("player", ""), "用户名或密码不能为空");
    EXPECT_EQ(tipFor("", "x"), "用户名或密码不能为空");
    // A single space is not empty, so it passes the local check and is the one request the service
    // sees.
    EXPECT_EQ(tipFor(" ", "x"), "失败:用户名或密码错误");
    EXPECT_THAT(venue.web.Received("user/login"), ElementsAre(Json{{"name", " "}, {"password", "x"}}));
    // An override with null stands for a service that gives no usable answer.
    venue.web.Override("user/login", nullptr);
    EXPECT_EQ(tipFor("player", "x"), "网络错误");
    EXPECT_EQ(Prefs::Instance().GetString("userName"), "");
    EXPECT_TRUE(secrets.empty());
}

TEST_F(LoginTest, AFailedRoleCheckLeavesTheFormUsable) {
    venue.web.Override("gameRole/query", WebService::Failure(0, ""));
    Submit(venue::kPlayerName, venue::kPassword);
    EXPECT_EQ(TipText(), "角色错误");
    // The sign-in itself succeeded before the role check failed, so the name is already stored.
    EXPECT_EQ(Prefs::Instance().GetString("userName"), venue::kPlayerName);
    AnswerTip();

    // A null reply and an object without fields must both end on the login screen, with the form
    // ready for another press.
    for (const Json& reply : {Json(), Json::object()}) {
        venue.web.Override("gameRole/query", reply);
        Click("LoginForm/Login");
        EXPECT_EQ(Scene(), "login");
    }
    venue.web.Restore("gameRole/query");
    Click("LoginForm/Login");
    EXPECT_EQ(Scene(), "lobby");
}

TEST_F(LoginTest, ASecondPressSendsNothingAndWhatWasSentIsStored) {
    venue.web.Hold("user/login");
    Submit(venue::kPlayerName, venue::kPassword);
    // Once the spinner is gone the form can be filled in again while the first request is still
    // open. The second press must send nothing, and what gets stored are the values that were
    // sent, not those now in the fields.
    Advance(10.1);  // the spinner gives up
    Submit("other", "other password");
    venue.web.Release("user/login");
    WaitUntil([&] { return Scene() == "lobby"; });
    EXPECT_EQ(venue.web.Received("user/login").size(), 1U);
    EXPECT_EQ(Prefs::Instance().GetString("userName"), venue::kPlayerName);
    EXPECT_EQ(secrets.at("userPass"), venue::kPassword);
}

TEST_F(LoginTest, TheChosenServerTakesLaterRequests) {
    Restart();
    // The list is extended before Launch, so that the new screen offers a second server, and no
    // third.
    Consts::servers.push_back({"http://127.0.0.1:1/", "127.0.0.2"});
    Launch();
    EXPECT_FALSE(IsShown("Server3"));
    Click("Server2");
    EXPECT_EQ(Consts::gameHost, "127.0.0.2");
    Submit(venue::kPlayerName, venue::kPassword);
    EXPECT_EQ(TipText(), "网络错误");
    AnswerTip();
    Click("Server1");
    Click("LoginForm/Login");
    EXPECT_EQ(Scene(), "lobby");
}

TEST_F(LoginTest, SocialButtonsAskTheHost) {
    // Drops the calls made during the launch, because ElementsAre accepts just the two expected
    // ones.
    host->calls.clear();
    Click("LoginForm/QQ");
    Click("LoginForm/Wechat");
    EXPECT_THAT(host->calls, ElementsAre("AuthorizeQQ()", "AuthorizeWechat()"));
    EXPECT_TRUE(IsShown("LoadingPanel"));
}

class RoleTest : public LoginTest {
protected:
    // The newcomer has no role yet, so signing in leads to the role screen. The assertion stops a
    // test that would otherwise run on the wrong scene.
    void SetUp() override {
        LoginTest::SetUp();
        Submit(venue::kNewcomerName, venue::kPassword);
        ASSERT_EQ(Scene(), "role");
    }
};

// The checks come in a fixed order: name, portrait, then the service. Each step repairs the
// previous refusal and keeps the earlier input, and the player's name stays unchanged throughout.
TEST_F(RoleTest, RefusalsKeepTheScreenAndTheChoices) {
    const auto tipOnCreate = [this] {
        Click("NamePanel/YesBtn");
        const std::string text = TipText();
        AnswerTip();
        return text;
    };
    EXPECT_EQ(tipOnCreate(), "昵称不能为空");
    Type("NamePanel/InputField", "游骑兵");
    EXPECT_EQ(tipOnCreate(), "请选择头像");
    Click("Head_2");
    EXPECT_EQ(tipOnCreate(), "注册失败:昵称已被使用");
    venue.web.Override("gameRole/create", nullptr);
    EXPECT_EQ(tipOnCreate(), "注册失败,网络错误");
    EXPECT_EQ(PlayerManager::Instance().playerName, venue::kNewcomerName);
}

TEST_F(RoleTest, TheRoleIsTheOneThatWasSent) {
    Type("NamePanel/InputField", "新兵");
    // A second click on the chosen portrait must not clear the choice, and just one frame may be
    // visible.
    for (const char* head : {"Head_2", "Head_8", "Head_8"}) Click(head);
    EXPECT_THAT(FindAllShown("frame"), ElementsAre(Find("Head_8/frame")));

    // Name and portrait are changed and the button is pressed again while the request is open. The
    // service must still see one request with the first values, and the lobby must show those as
    // well.
    venue.web.Hold("gameRole/create");
    Click("NamePanel/YesBtn");
    Type("NamePanel/InputField", "老兵");
    Click("Head_1");
    Click("NamePanel/YesBtn");
    venue.web.Release("gameRole/create");
    WaitUntil([&] { return Scene() == "lobby"; });

    EXPECT_THAT(
        venue.web.Received("gameRole/create"),
        ElementsAre(Json{{"userId", "u2"}, {"nickName", "新兵"}, {"sex", 0}, {"personal", "普通"}, {"roleIndex", 8}}));
    EXPECT_EQ(TextOf("ProfilePanel/Name/Text"), "新兵");
    EXPECT_EQ(Picture(Find("HeadIcon/Picture")).Path(), "Pics/Head/Head8.png");
}

}  // namespace
}  // namespace skirmish

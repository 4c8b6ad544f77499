/*
 * Drives the signed-in client through the lobby: the mail list, the swap of lobby and device
 * panel, and a sub panel that holds the menu back. Each test starts in the lobby, and the mail
 * test replaces the web service's reply before ComeBack leaves and returns, since it is the return
 * that asks again.
 */
#include "framework/EventManager.h"
#include "framework/ui/UIEvents.h"
#include "net/web/GameDataManager.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

class LobbyTest : public AppTest {
protected:
    void SetUp() override {
        Launch();
        SignIn();
    }

    void ComeBack() {
        Click("AreaBtn");
        Click("ShopMenuPanel/Back");
    }
};

TEST_F(LobbyTest, EveryVisitFetchesTheMailAndAFailureKeepsTheOldList) {
    const Json& mails = GameDataManager::Instance().mails;
    EXPECT_EQ(mails.size(), 3U);
    // `mails` refers to the manager's own list, so every later check reads its present state.
    for (const Json& reply : {Json(), Json::array(), Json::object(), venue::WebService::Failure(0, "")}) {
        venue.web.Override("userMail/query", reply);
        ComeBack();
        ASSERT_EQ(Scene(), "lobby") << reply;
        EXPECT_EQ(mails.size(), 3U) << reply;
    }
    // A success that carries null or an empty array does count as an answer, so the three mails
    // go.
    for (const Json& none : {Json(), Json::array()}) {
        venue.web.Override("userMail/query", venue::WebService::Success(none));
        ComeBack();
        EXPECT_TRUE(mails.empty()) << none;
    }
}

TEST_F(LobbyTest, TheDevicePanelTakesTurnsWithTheLobby) {
    ComeBack();
    Click("DeviceBtn");
    EXPECT_TRUE(IsShown("DevicePanel"));
    EXPECT_FALSE(IsShown("LobbyPanel"));
    EventManager::Instance().Fire(UIEvents::OnShowLobbyPanel, Group::UI, true);
    EXPECT_FALSE(IsShown("DevicePanel"));
    EXPECT_TRUE(IsShown("LobbyPanel"));
}

TEST_F(LobbyTest, ASubPanelCoversTheMenuUntilItIsClosed) {
    Click("friendBtn");
    Click("AreaBtn");
    EXPECT_EQ(Scene(), "lobby");
    Click("FriendPanel/CloseBtn");
    Click("AreaBtn");
    EXPECT_EQ(Scene(), "room");
}

}  // namespace
}  // namespace skirmish

/*
 * Lists gallery screens from the first login page to the team lists. Most entries come from
 * factories that choose a starting point, which is the state after launch, the signed-in lobby or
 * a directly loaded scene, and then press controls in order. Empty and ManualPage build on
 * FromLobby. Entries that need special data change the venue's records or answers first and
 * navigate afterwards, so the screen opens with that data.
 */
#include <unistd.h>

#include <QTest>

#include "framework/Consts.h"
#include "framework/scenes/GameSceneManager.h"
#include "gallery/Gallery.h"
#include "net/Routes.h"
#include "platform/core/Devices.h"
#include "platform/devices/webview/WebBrowser.h"

namespace skirmish {
namespace {

// Order matters, since a later control may exist only on the page that an earlier click opened. An
// empty list clicks nothing.
void Press(Harness& app, std::initializer_list<const char*> controls) {
    for (const char* control : controls) app.Click(control);
}

// Taking the controls by value turns string literals into const char*, the element type that Press
// needs.
auto FromLogin(auto... controls) {
    return [=](Harness& app) { Press(app, {controls...}); };
}

auto FromLobby(auto... controls) {
    return [=](Harness& app) {
        app.SignIn();
        Press(app, {controls...});
    };
}

auto InTeam(GAME_TYPE type, int groupNum = 2) {
    return [=](Harness& app) {
        // Written before the room is entered, so that the team list opens with this number. The
        // entries "teams-one" and "teams-two" both keep the default 2 and differ only in game
        // type.
        app.venue.records.Room(type)["groupNum"] = groupNum;
        app.EnterRoom(type);
        app.Click("GroupListCell1/JoinBtn");
    };
}

auto InScene(const char* name, SceneType type, auto... controls) {
    return [=](Harness& app) {
        // The load has to finish before Press looks for controls of the new scene.
        app.Await(GameSceneManager::Instance().LoadScene(name, type));
        Press(app, {controls...});
    };
}

auto Empty(const char* route, const char* button) {
    return [=](Harness& app) {
        // Overridden before signing in, so even the first request to this route gets the empty
        // array.
        app.venue.web.Override(route, venue::WebService::Success(Json::array()));
        FromLobby(button)(app);
    };
}

auto ManualPage(int number) {
    return [=](Harness& app) {
        FromLobby("ManualBtn")(app);
        // Page 1 needs no click, and page 8 needs seven.
        for (int page = 1; page < number; ++page) app.Click("NextBtn");
    };
}

void ShowAppHome(Harness& app) {
    // The desktop browser engine does not pass AddressSanitizer's checks, and its sandbox refuses to run as root.
    if (!__has_feature(address_sanitizer)) Devices::Remove<WebBrowser>();
    // Must come before the scene loads, because the browser engine reads the variable when it
    // starts.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    InScene(SceneNames::app, SceneType::App)(app);
    // qWait keeps the event loop running meanwhile, so the frames of the page can arrive.
    QTest::qWait(5000);  // the page is drawn by another process, in real time
}

// The first entry does nothing, because its screen is the one that stands after launch.
const Gallery lobby = {
    {"login-consent", [](Harness&) {}},
    {"login-privacy", FromLogin("viewBtn")},
    {"login-form", FromLogin("agreeBtn")},
    {"login-register", FromLogin("agreeBtn", "Register")},
    {"login-servers",
     [](Harness& app) {
         // The list changes first and the login scene is then loaded anew, so that it is built
         // with four servers.
         Consts::servers.resize(4);
         app.Await(GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login));
         app.Click("agreeBtn");
     }},
    {"role", InScene(SceneNames::role, SceneType::Role, "Head_2")},
    {"privacy-notice", InScene(SceneNames::privacy, SceneType::Privacy)},
    {"privacy-text", InScene(SceneNames::privacy, SceneType::Privacy, "CheckBtn")},
    {"app-home", ShowAppHome},
    {"lobby-home", [](Harness& app) { app.SignIn(); }},
    {"lobby-friends", FromLobby("friendBtn")},
    {"lobby-history-empty", Empty("battle/queryPage2", "BattInfoBtn")},
    {"lobby-mail-empty", Empty("userMail/query", "mailBtn")},
    {"manual-1", ManualPage(1)},
    {"manual-2", ManualPage(2)},
    {"manual-3", ManualPage(3)},
    {"manual-4", ManualPage(4)},
    {"manual-5", ManualPage(5)},
    {"manual-6", ManualPage(6)},
    {"manual-7", ManualPage(7)},
    {"manual-8", ManualPage(8)},
    {"props-list", FromLobby("propsBtn")},
    {"props-add", FromLobby("propsBtn", "PropsCreate")},
    {"rules-types", FromLobby("ruleBtn")},
    {"rules-common", FromLobby("ruleBtn", "RuleAdd")},
    {"rooms-venues", FromLobby("AreaBtn")},
    {"rooms-list",
     [](Harness& app) {
         app.venue.records.Room(GAME_TYPE::TuanDui)["state"] = GameState::START;
         FromLobby("AreaBtn", "ShopCell/EnterBtn")(app);
     }},
    {"teams-one", InTeam(GAME_TYPE::ZiYou)},
    {"teams-two", InTeam(GAME_TYPE::MaiBao)},
    {"teams-four", InTeam(GAME_TYPE::HuangYe, 4)},
    {"teams-six", InTeam(GAME_TYPE::HuangYe, 6)},
    {"teams-running",
     [](Harness& app) {
         app.venue.game.Override(Routes::enterRoom,
                                 {{"code", 1}, {"data", Json::array()}, {"ownerId", ""}, {"game", {{"state", 2}}}});
         app.EnterRoom(GAME_TYPE::SuZhan);
     }},
};

}  // namespace
}  // namespace skirmish

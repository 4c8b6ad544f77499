#include "framework/Consts.h"
#include "framework/scenes/GameSceneManager.h"
#include "gallery/Gallery.h"
#include "net/Routes.h"

namespace skirmish {
namespace {

void Press(Harness& app, std::initializer_list<const char*> controls) {
    for (const char* control : controls) app.Click(control);
}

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
        app.venue.records.Room(type)["groupNum"] = groupNum;
        app.EnterRoom(type);
        app.Click("GroupListCell1/JoinBtn");
    };
}

const Gallery lobby = {
    {"login-consent", [](Harness&) {}},
    {"login-privacy", FromLogin("viewBtn")},
    {"login-form", FromLogin("agreeBtn")},
    {"login-register", FromLogin("agreeBtn", "Register")},
    {"login-servers",
     [](Harness& app) {
         Consts::servers.resize(4);
         app.Await(GameSceneManager::Instance().LoadScene(SceneNames::login, SceneType::Login));
         app.Click("agreeBtn");
     }},
    {"role",
     [](Harness& app) {
         app.Await(GameSceneManager::Instance().LoadScene(SceneNames::role, SceneType::Role));
         app.Click("Head_2");
     }},
    {"lobby-home", [](Harness& app) { app.SignIn(); }},
    {"lobby-friends", FromLobby("friendBtn")},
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

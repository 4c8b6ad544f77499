/*
 * Fills two tables: the scene manager gets a factory for each SceneType, and the interface root
 * gets a canvas description for each scene name. No scene or canvas is built here, as the entries
 * carry functions that build or attach one on demand. AddScene and Attach make such functions from
 * a class given as template argument. Each screen has an entry in both tables, under keys of
 * different types, so a new screen needs both calls.
 */
#include "framework/launch/ScreenTable.h"

#include "battle/GameScene.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "map/editor/MapEditPanel.h"
#include "map/editor/MapEditScene.h"
#include "map/list/MapPanel.h"
#include "ui/game/GameCanvas.h"
#include "ui/lobby/account/LoginPanel.h"
#include "ui/lobby/account/PrivacyCanvas.h"
#include "ui/lobby/account/RolePanel.h"
#include "ui/lobby/guide/PropsPanel.h"
#include "ui/lobby/guide/RulePanel.h"
#include "ui/lobby/home/LobbyCanvas.h"
#include "ui/lobby/room/GameInitPanel.h"
#include "ui/lobby/room/RoomCanvas.h"
#include "ui/lobby/web/AppScene.h"

namespace skirmish {
namespace {

// The type is captured by value, because the factory outlives this call. A scene class needs a
// constructor that takes the name and the type.
template <class Scene>
void AddScene(SceneType type) {
    GameSceneManager::Instance().Register(
        type, [type](const std::string& name) { return std::make_unique<Scene>(name, type); });
}

// Attaching twice to one object gives the same canvas again, not a second one. The common return
// type gives each instance the same signature, so that all fit the attach field.
template <class Canvas>
ScreenCanvas& Attach(const SceneObject& object) {
    return object.GetOrAddComponent<Canvas>();
}

}  // namespace

void RegisterScreens() {
    auto& ui = UIManager::Instance();

    // Accounts
    AddScene<LoginScene>(SceneType::Login);
    // Fields are named in the order in which the struct declares them, as the language demands. A
    // field left out keeps its default.
    ui.Register(SceneNames::login,
                {.canvasName = "LoginCanvas", .attach = Attach<LoginCanvas>, .unloadLog = "destroy logincanvas"});
    AddScene<RoleScene>(SceneType::Role);
    ui.Register(SceneNames::role, {.canvasName = "RoleCanvas", .attach = Attach<RoleCanvas>});
    AddScene<PrivacyScene>(SceneType::Privacy);
    // The template path comes from a constant of the canvas class, so it is changed there and not
    // in this table.
    ui.Register(
        SceneNames::privacy,
        {.canvasName = "PrivacyCanvas", .attach = Attach<PrivacyCanvas>, .templatePath = PrivacyCanvas::kTemplate});
    AddScene<AppScene>(SceneType::App);
    ui.Register(SceneNames::app,
                {.canvasName = AppCanvas::kName, .attach = Attach<AppCanvas>, .templatePath = AppCanvas::kTemplate});

    // The lobby
    AddScene<LobbyScene>(SceneType::Lobby);
    // QueryMail is handed over here, not called.
    ui.Register(SceneNames::lobby, {.canvasName = "LobbyCanvas",
                                    .attach = Attach<LobbyCanvas>,
                                    .unloadLog = "destroy lobbycanvas",
                                    .prepare = LobbyCanvas::QueryMail});
    AddScene<PropsScene>(SceneType::Props);
    ui.Register(SceneNames::props,
                {.canvasName = "PropsCanvas", .attach = Attach<PropsCanvas>, .unloadLog = "destroy props canvas"});
    AddScene<RuleScene>(SceneType::Rule);
    ui.Register(SceneNames::rule,
                {.canvasName = "RuleCanvas", .attach = Attach<RuleCanvas>, .unloadLog = "destroy rule canvas"});

    // Rooms
    AddScene<RoomScene>(SceneType::Room);
    ui.Register(SceneNames::room,
                {.canvasName = "RoomCanvas", .attach = Attach<RoomCanvas>, .unloadLog = "destroy room canvas"});
    AddScene<GameLobbyScene>(SceneType::GameLobby);
    ui.Register(SceneNames::gamelobby, {.canvasName = "GameLobbyCanvas", .attach = Attach<GameLobbyCanvas>});

    // The match
    AddScene<GameScene>(SceneType::Game);
    ui.Register(SceneNames::game,
                {.canvasName = "GameCanvas", .attach = Attach<GameCanvas>, .templatePath = GameCanvas::kTemplate});

    // Map tools
    AddScene<MapScene>(SceneType::Map);
    // Here both scene classes come first and their two canvases follow.
    AddScene<MapEditScene>(SceneType::MapEdit);
    ui.Register(SceneNames::map,
                {.canvasName = "MapCanvas", .attach = Attach<MapCanvas>, .unloadLog = "destroy mapcanvas"});
    ui.Register(SceneNames::mapedit,
                {.canvasName = "MapEditCanvas", .attach = Attach<MapEditCanvas>, .unloadLog = "destroy mapeditcanvas"});
}

}  // namespace skirmish

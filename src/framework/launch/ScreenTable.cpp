#include "framework/launch/ScreenTable.h"

#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "map/editor/MapEditCanvas.h"
#include "map/editor/MapEditScene.h"
#include "map/list/MapCanvas.h"

namespace skirmish {
namespace {

template <class Scene>
void AddScene(SceneType type) {
    GameSceneManager::Instance().Register(
        type, [type](const std::string& name) { return std::make_unique<Scene>(name, type); });
}

template <class Canvas>
ScreenCanvas& Attach(const SceneObject& object) {
    return object.GetOrAddComponent<Canvas>();
}

}  // namespace

void RegisterScreens() {
    [[maybe_unused]] auto& ui = UIManager::Instance();

    // Accounts
    AddScene<LoginScene>(SceneType::Login);
    AddScene<RoleScene>(SceneType::Role);

    // The lobby
    AddScene<LobbyScene>(SceneType::Lobby);
    AddScene<PropsScene>(SceneType::Props);
    AddScene<RuleScene>(SceneType::Rule);

    // Rooms
    AddScene<RoomScene>(SceneType::Room);
    AddScene<GameLobbyScene>(SceneType::GameLobby);

    // The match

    // Map tools
    AddScene<MapScene>(SceneType::Map);
    AddScene<MapEditScene>(SceneType::MapEdit);
    ui.Register(SceneNames::map,
                {.canvasName = "MapCanvas", .attach = Attach<MapCanvas>, .unloadLog = "destroy mapcanvas"});
    ui.Register(SceneNames::mapedit,
                {.canvasName = "MapEditCanvas", .attach = Attach<MapEditCanvas>, .unloadLog = "destroy mapeditcanvas"});
}

}  // namespace skirmish

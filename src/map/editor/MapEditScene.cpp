#include "map/editor/MapEditScene.h"

#include "map/GameMapManager.h"
#include "map/PlayerCamera.h"

namespace skirmish {
namespace {

constexpr auto kCameraName = "EditorCamera";
// Half heights in metres. An operator looks at the whole venue, where a player looks at what is near.
constexpr float kFirstSize = 75;
constexpr float kMaxSize = 250;

SceneObject MapRoot() {
    const auto& map = GameMapManager::Instance().curMap;
    return map ? map->mapRoot : SceneObject();
}

}  // namespace

Task<> MapEditScene::LoadAssets() {
    co_await CanvasScene::LoadAssets();
    co_await GameMapManager::Instance().LoadMap();

    auto& zoom = SceneObject::Create(kCameraName, MapRoot()).AddComponent<CameraZoom>();
    zoom.orthographicMaxSize = kMaxSize;
    zoom.GetCamera().SetOrthographicSize(kFirstSize);
}

Task<> MapEditScene::OnExit() {
    co_await CanvasScene::OnExit();
    GameMapManager::Instance().UnloadAssets();
}

void MapEditScene::RecenterCamera() { MapRoot().TryFind(kCameraName).SetPosition({}); }

}  // namespace skirmish

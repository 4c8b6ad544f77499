#include "map/editor/MapEditScene.h"

#include "map/GameMapManager.h"
#include "map/MapGround.h"
#include "map/PlayerCamera.h"

namespace skirmish {
namespace {

constexpr auto kCameraName = "EditorCamera";
// Half heights in metres. An operator looks at the whole venue, where a player looks at what is near.
constexpr float kPlainSize = 75;
constexpr float kMaxSize = 250;

/// Shows the whole picture between the two bars.
void Frame(Camera& camera, const MapGround& ground) {
    if (!ground.HasPicture()) return camera.SetOrthographicSize(kPlainSize);
    constexpr qreal kRoomForBars = 1.45;
    const QRectF extent = ground.Extent();
    const QRectF view = WorldView::Instance().Bounds();
    const qreal height = std::max(extent.height() * kRoomForBars, extent.width() * view.height() / view.width());
    camera.SetOrthographicSize(std::min(static_cast<float>(height / 2), kMaxSize));
    camera.SetWorldPosition({static_cast<float>(extent.center().x()), static_cast<float>(extent.center().y())});
}

}  // namespace

Task<> MapEditScene::LoadAssets() {
    co_await CanvasScene::LoadAssets();
    auto& maps = GameMapManager::Instance();
    co_await maps.LoadMap();

    auto& zoom = SceneObject::Create(kCameraName, maps.MapRoot()).AddComponent<CameraZoom>();
    zoom.orthographicMaxSize = kMaxSize;
    Frame(zoom.GetCamera(), *maps.curMap->ground.GetComponent<MapGround>());
}

Task<> MapEditScene::OnExit() {
    co_await CanvasScene::OnExit();
    GameMapManager::Instance().UnloadAssets();
}

void MapEditScene::RecenterCamera() { GameMapManager::Instance().MapRoot().TryFind(kCameraName).SetPosition({}); }

}  // namespace skirmish

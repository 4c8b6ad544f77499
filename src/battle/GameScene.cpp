/*
 * Runs the battle scene from loading to leaving. Loading brings in the canvas, then the map, then
 * the avatars' assets, each awaited step finishing before the next starts. Entering sets up the
 * camera, starts the location service, fixes the map's origin from the current room and begins the
 * heartbeat; leaving stops these services and unloads the assets. The room must be set before the
 * scene is entered, or entering throws.
 */
#include "battle/GameScene.h"

#include "battle/PlayerManager.h"
#include "framework/Logger.h"
#include "framework/audio/AudioManager.h"
#include "map/GameMapManager.h"
#include "map/gps/GPSEncoder2.h"
#include "map/gps/GPSManager.h"
#include "net/web/GameWebService.h"
#include "platform/core/Text.h"
#include "ui/lobby/room/RoomInfo.h"

namespace skirmish {

namespace {

// Empty text counts as 0 degrees. Other text that does not parse throws, so entering ends before
// the start sound and the heartbeat.
double Degrees(const std::string& text) {
    if (text.empty()) return 0;
    if (const auto degrees = ParseNumber<double>(text)) return *degrees;
    throw std::invalid_argument("the room's origin is not a number: " + text);
}

void SetGpsOrigin(const RoomInfo* room) {
    if (!room) throw std::runtime_error("there is no current room");
    const double longitude = Degrees(room->longitude);
    const double latitude = Degrees(room->latitude);
    Logger::LogError("设置原点 GPS:  {0},{1}", longitude, latitude);
    // Latitude goes first here, the reverse of the log line.
    GPSEncoder2::SetLocalOrigin(latitude, longitude);
}

}  // namespace

Task<> GameScene::LoadAssets() {
    // Set before the first await, so it already holds while the map loads. AddBlood and AddSignal
    // ignore calls without it.
    PlayerManager::Instance().isInGameScene = true;
    co_await CanvasScene::LoadAssets();
    co_await GameMapManager::Instance().LoadMap();
    PlayerManager::Instance().LoadAssets();
}

Task<> GameScene::OnEnter() {
    co_await CanvasScene::OnEnter();
    GameMapManager::Instance().SetupCamera();
    GPSManager::Instance().StartMobileGps();
    SetGpsOrigin(PlayerManager::Instance().curRoomInfo.get());
    AudioManager::Instance().PlaySound(AudioNames::game_start);
    GameWebService::Instance().BeginBeat();
}

Task<> GameScene::OnExit() {
    GPSManager::Instance().StopGps();
    co_await CanvasScene::OnExit();
    GameMapManager::Instance().UnloadAssets();
    PlayerManager::Instance().UnloadAssets();
    GameWebService::Instance().EndBeat();
}

}  // namespace skirmish

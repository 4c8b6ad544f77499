/*
 * Keeps one current map, passes item calls on to it, and moves map descriptions between memory and
 * the web service. A map is created first, then built by LoadMap, and ends in DropMap, through
 * which replacing, saving, cancelling and destruction all go. The web methods are coroutines, so
 * the current map may change while a reply is awaited.
 */
#include "map/GameMapManager.h"

#include "framework/Logger.h"
#include "framework/ui/UINoticeTip.h"
#include "net/web/GameDataManager.h"
#include "net/web/GameWebService.h"
#include "platform/scene/Camera.h"

namespace skirmish {
namespace {

constexpr int kDefaultElementRange = 50;

/// Whether the reply is a success. If not, a tip says why, after the name of the action when it has one.
bool Succeeded(const Json& reply, const std::string& action) {
    if (WebReply::IsOk(reply)) return true;
    // A null reply gives a network error, any other failure the text taken from the reply. With an
    // empty action either one stands alone in the tip.
    const std::string noReply = action.empty() ? "网络错误" : action + "失败,网络错误";
    UINoticeTip::Instance().ShowOneButtonTip("注意", reply.is_null() ? noReply : action + WebReply::FailureText(reply));
    return false;
}

}  // namespace

void GameMapManager::CreateMap(GameMapInfo info) {
    DropMap();
    curMap = std::make_unique<GameMap>();
    curMap->Init(std::move(info));
}

void GameMapManager::CreateDefaultMap() {
    CreateMap({});
    curMap->isNew = true;
}

void GameMapManager::DropMap() {
    if (!curMap) return;
    // The move leaves curMap null while the map unloads, so a call that comes back to the manager
    // meanwhile finds no map. The shared pointer then carries the object to the end of the frame.
    std::shared_ptr<GameMap> dropped = std::move(curMap);
    dropped->UnloadAssets();
    dropped->Expire();
    Clock::Instance().ReleaseAtEndOfFrame(std::move(dropped));
}

Task<> GameMapManager::LoadMap() {
    if (!curMap) throw std::runtime_error("cur map is null");
    SetupCamera();
    co_await curMap->LoadAssets();
}

void GameMapManager::UnloadAssets() {
    if (curMap) curMap->UnloadAssets();
}

GameMap* GameMapManager::CheckedMap() const {
    if (!curMap) Logger::LogError("cur map is null");
    return curMap.get();
}

void GameMapManager::AddGameMapItem(const Json& item, int spawnType) {
    if (auto* map = CheckedMap()) map->AddMapItem(item, spawnType);
}

void GameMapManager::RemoveGameMapItem(const std::string& id) {
    if (auto* map = CheckedMap()) map->RemoveGameMapItem(id);
}

MapItemBase* GameMapManager::GetMapItem(const std::string& id) const {
    const auto* map = CheckedMap();
    return map ? map->GetMapItem(id) : nullptr;
}

MapItemBase* GameMapManager::GetAirDropItem(const std::string& id) const {
    const auto* map = CheckedMap();
    return map ? map->GetAirDropItem(id) : nullptr;
}

std::optional<QRectF> GameMapManager::GetVisibleArea() const {
    return curMap ? curMap->GetVisibleArea() : std::nullopt;
}

void GameMapManager::SetupCamera() { WorldView::Instance().Reset(); }

void GameMapManager::OnCreateElement(MapElementType type) {
    if (curMap) curMap->AddMapElement(CreateDefaultElementInfo(type));
}

MapElementInfo GameMapManager::CreateDefaultElementInfo(MapElementType type) {
    return {.type = type, .range = kDefaultElementRange};
}

Task<bool> GameMapManager::SaveMap() {
    if (!curMap) co_return true;
    const Weak<GameMap> map = curMap.get();
    const bool isNew = map->isNew;
    // The body is built before the wait, so edits made during the request are not in it.
    Json body = map->Export();
    body["group"] = GameDataManager::Instance().groupUser.value().GetGroup();

    auto& web = GameWebService::Instance();
    const Json reply = co_await (isNew ? web.CreateMap(body) : web.UpdateMap(body));
    if (!Succeeded(reply, isNew ? "创建地图" : "更新地图")) co_return false;
    // The weak pointer tells whether the saved map is still there. If another map replaced it
    // during the request, that one must not be dropped.
    if (map) DropMap();
    co_return true;
}

Task<> GameMapManager::QueryMaps() {
    const auto& staff = GameDataManager::Instance().groupUser;
    if (!staff) co_return;
    const Json rows = co_await GameWebService::Instance().QueryMap({{"group", staff->GetGroup()}});
    if (!rows.is_array()) co_return;
    mapInfos.clear();
    for (const Json& row : rows) Guarded([&] { AddGameMapInfo(row); });
}

void GameMapManager::AddGameMapInfo(const Json& row) {
    // Filled apart from the list, so a row that throws leaves no half-read entry behind.
    GameMapInfo info;
    info.SetStoredData(row);
    mapInfos.push_back(std::move(info));
}

// The id comes by value because it is used after the wait, when a reference into an entry of
// mapInfos could have lost its target.
Task<bool> GameMapManager::DeleteMap(std::string id) {
    const Json reply = co_await GameWebService::Instance().DeleteMap({{"id", id}});
    if (!Succeeded(reply, "")) co_return false;
    std::erase_if(mapInfos, [&](const GameMapInfo& info) { return info.id == id; });
    co_return true;
}

}  // namespace skirmish

/*
 * Shows the map's name and leads the operator out of the editor. The exit button asks whether to
 * save: yes stores the map and goes back to the list only on success, no drops the map and goes
 * back at once.
 */
#include "map/editor/MapEditTopMenu.h"

#include <QScopeGuard>

#include "framework/Logger.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "map/GameMapManager.h"
#include "map/editor/MapEditEvents.h"

namespace skirmish {
namespace {

constexpr float kSaveSeconds = 65;  // longer than a web request can take

void BackToList() { GameSceneManager::Instance().LoadScene(SceneNames::map, SceneType::Map); }

}  // namespace

void MapEditTopMenu::OnCreate() {
    Find<Button>("ExitBtn").OnClick(this, &MapEditTopMenu::OnExit);
    Find<Button>("OptionBtn").OnClick(this, [] {
        Fire(MapEditEvents::OnShowMapInfoPanel, MapEditEvents::kGroup, true);
    });
    Subscribe(MapEvents::OnNameChange, MapEvents::kGroup, &MapEditTopMenu::ShowName);
    // The event tells only of changes, so the first name is read from the map.
    if (const auto& map = GameMapManager::Instance().curMap) ShowName(map->mapInfo.name);
}

void MapEditTopMenu::OnExit() {
    UINoticeTip::Instance().ShowTwoButtonTip("提示：", "是否保存修改", "确定", "取消",
                                             Bind(this, &MapEditTopMenu::OnSave),
                                             Bind(this, &MapEditTopMenu::OnCancel));
}

Task<> MapEditTopMenu::OnSave() {
    Logger::Log("on map save");
    // The spinner keeps the operator from edits that this save would miss, and from storing a new map twice.
    UIManager::Instance().ShowLoading(kSaveSeconds, "正在保存地图");
    // The guard hides the spinner on each way out, an exception from SaveMap included.
    const auto done = qScopeGuard(Bind(this, [] { UIManager::Instance().HideLoading(); }));
    // After a failure the operator stays in the editor with the map kept, and can try again.
    if (co_await GameMapManager::Instance().SaveMap()) BackToList();
}

void MapEditTopMenu::OnCancel() const {
    Logger::Log("on cancel");
    GameMapManager::Instance().OnCancelSaveMap();
    BackToList();
}

}  // namespace skirmish

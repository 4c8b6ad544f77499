/*
 * Shows one stored map and acts on it through GameMapManager. SetData keeps its own copy of the
 * record, which the later edit and delete clicks work from.
 */
#include "map/list/MapInfoCell.h"

#include "framework/Logger.h"
#include "framework/Utils.h"
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UINoticeTip.h"
#include "map/GameMapManager.h"

namespace skirmish {
namespace {

// The cast accepts any integer, so the range test is what keeps an unknown index from the name
// lookup.
std::string GetRuleName(int index) {
    const auto rule = static_cast<GameRuleType>(index);
    if (rule >= GameRuleType::HuangYe && rule <= GameRuleType::ZhanDian) {
        return Utils::GetGameTypeString(static_cast<GAME_TYPE>(index));
    }
    Logger::LogError("find not rule type :{}", index);
    return {};
}

}  // namespace

void MapInfoCell::OnCreate() {
    Find<Button>("Right/EditBtn").OnClick(this, &MapInfoCell::OnEdit);
    Find<Button>("Right/DeleteBtn").OnClick(this, &MapInfoCell::OnDelete);
}

void MapInfoCell::SetData(GameMapInfo info) {
    data = std::move(info);
    std::string rules;
    // Each name is followed by a semicolon, the last one too. An unknown rule adds an empty name,
    // so it shows as a bare semicolon.
    for (const int rule : data.ruleTypes) rules += GetRuleName(rule) + ";";
    Find<Label>("Left/Name/Value").SetText(data.name);
    Find<Label>("Left/Rules/Value").SetText(rules);
}

void MapInfoCell::OnEdit() const {
    // The map is handed over before the scene change, so that it is in place when the editor
    // opens.
    GameMapManager::Instance().CreateMap(data);
    GameSceneManager::Instance().LoadScene(SceneNames::mapedit, SceneType::MapEdit);
}

void MapInfoCell::OnDelete() {
    UINoticeTip::Instance().ShowTwoButtonTip("注意", "是否删除当前地图", "确认", "取消",
                                             Bind(this, &MapInfoCell::DeleteConfirm), {});
}

Task<> MapInfoCell::DeleteConfirm() {
    // The row goes only once the deletion has succeeded; otherwise it stays in the list.
    if (co_await GameMapManager::Instance().DeleteMap(data.id)) Object().Destroy();
}

}  // namespace skirmish

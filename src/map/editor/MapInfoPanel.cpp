#include "map/editor/MapInfoPanel.h"

#include "framework/Logger.h"
#include "map/GameMapManager.h"
#include "platform/core/Text.h"

namespace skirmish {

void MapInfoPanel::OnCreate() {
    const auto& map = GameMapManager::Instance().curMap;
    const GameMapInfo info = map ? map->mapInfo : GameMapInfo();

    mapName = Find<InputField>("Panel/TitleCell/Value");
    mapName.SetText(info.name);
    mapName.On("editingFinished()", this, [this] { Fire(MapEvents::OnNameChange, MapEvents::kGroup, mapName.Text()); });
    for (const auto& toggle : Find("Panel/RuleCell/Types").Children()) BindRule(Toggle(toggle), info.ruleTypes);

    Find<Button>("Panel/DownMenu/YesBtn").OnClick(this, &MapInfoPanel::Close);
    Find<Button>("Panel/DownMenu/CancelBtn").OnClick(this, &MapInfoPanel::Close);
}

// A toggle is named after the number of its rule.
void MapInfoPanel::BindRule(const Toggle& toggle, const std::vector<int>& rulesOfMap) {
    const auto parsed = ParseNumber<int>(toggle.Name());
    if (!parsed) return Logger::LogError("a rule toggle is not named after its rule: " + toggle.Name());
    const int rule = *parsed;
    toggle.SetOn(std::ranges::count(rulesOfMap, rule) > 0);
    toggle.OnChange(this, [rule](bool isOn) {
        Fire(isOn ? MapEvents::OnRuleAdd : MapEvents::OnRuleRemove, MapEvents::kGroup, rule);
    });
}

void MapInfoPanel::Close() const {
    mapName.Item()->setFocus(false);  // ends an entry that is still under way
    SetActive(false);
}

}  // namespace skirmish

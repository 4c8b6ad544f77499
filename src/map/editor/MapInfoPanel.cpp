/*
 * Fills the name field and the rule toggles from the current map, then sends each edit as an event
 * instead of writing to the map itself.
 */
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
    // editingFinished comes on Enter or on loss of focus, so a name is sent whole and not letter
    // by letter.
    mapName.On("editingFinished()", this, [this] { Fire(MapEvents::OnNameChange, MapEvents::kGroup, mapName.Text()); });
    for (const auto& toggle : Find("Panel/RuleCell/Types").Children()) {
        // A toggle named "2" stands for rule 2, and starts on when ruleTypes holds a 2.
        const auto rule = ParseNumber<int>(toggle.Name());
        if (!rule) {
            Logger::LogError("a rule toggle is not named after its rule: " + toggle.Name());
            continue;
        }
        toggle.AddComponent<RuleTypeToggle>(*rule, std::ranges::count(info.ruleTypes, *rule) > 0);
    }

    Find<Button>("Panel/DownMenu/YesBtn").OnClick(this, &MapInfoPanel::Close);
    Find<Button>("Panel/DownMenu/CancelBtn").OnClick(this, &MapInfoPanel::Close);
}

void RuleTypeToggle::OnCreate() {
    const Toggle toggle(Object());
    // Set before OnChange is connected, so the starting state does not add a rule that the map
    // already has.
    toggle.SetOn(isOn);
    toggle.OnChange(this, &RuleTypeToggle::OnToggle);
}

void RuleTypeToggle::OnToggle(bool isOn) const {
    Fire(isOn ? MapEvents::OnRuleAdd : MapEvents::OnRuleRemove, MapEvents::kGroup, rule);
}

void MapInfoPanel::Close() const {
    mapName.Item()->setFocus(false);  // ends an entry that is still under way
    SetActive(false);
}

}  // namespace skirmish

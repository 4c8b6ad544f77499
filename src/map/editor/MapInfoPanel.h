#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The map's name and rules. Each change reaches the map as it is made, so both buttons only close the panel.
class MapInfoPanel : public BehaviorBase {
private:
    void OnCreate() override;
    void Close() const;

    InputField mapName;
};

/// One rule of the map, on a toggle named after the rule's number. It starts as the map has it.
class RuleTypeToggle : public BehaviorBase {
public:
    RuleTypeToggle(int rule, bool isOn) : rule(rule), isOn(isOn) {}

private:
    void OnCreate() override;
    void OnToggle(bool isOn) const;

    int rule;
    bool isOn;
};

}  // namespace skirmish

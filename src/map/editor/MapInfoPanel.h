#pragma once

#include "framework/BehaviorBase.h"

namespace skirmish {

/// The map's name and rules. Each change reaches the map as it is made, so both buttons only close the panel.
class MapInfoPanel : public BehaviorBase {
private:
    void OnCreate() override;
    void BindRule(const Toggle& toggle, const std::vector<int>& rulesOfMap);
    void Close() const;

    InputField mapName;
};

}  // namespace skirmish

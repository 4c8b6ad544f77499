#pragma once

#include "ui/lobby/records/RecordListPanel.h"

namespace skirmish {

/// One past battle.
class BattleInfoCell : public BehaviorBase {
public:
    void SetData(const Json& data) const;
};

/// The signed-in player's past battles.
class BattleRecordPanel : public RecordListPanel {
public:
    BattleRecordPanel() : RecordListPanel("UI/Prefabs/Lobby/BattleInfoCell.prefab") {}

private:
    Task<Json> Query() override;
    void AddCell(const Json& data, int /*position*/) override { rows.Add<BattleInfoCell>(data); }
};

}  // namespace skirmish

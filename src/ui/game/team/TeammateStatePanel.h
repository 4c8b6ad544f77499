#pragma once

#include "framework/ui/RowList.h"
#include "ui/game/RecordRow.h"

namespace skirmish {

/// One player's record so far: number, name, kills, deaths and their difference.
class MemberStateCell : public RecordRow {
public:
    void SetData(const Json& record) const;
};

/// The records of one team, fetched anew each time it opens. It starts on the player's own team.
class TeammateStatePanel : public BehaviorBase {
private:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override { rows.Clear(); }
    void OnTab1() const { AddCells(1); }
    void OnTab2() const { AddCells(2); }
    void OnRecordInfo(const Json& reply);
    /// Replaces the rows with that team's.
    void AddCells(int groupIndex) const;

    RowList rows;
    Json::array_t curData;
};

}  // namespace skirmish

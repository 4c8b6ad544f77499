#pragma once

#include "framework/ui/RowList.h"
#include "ui/game/results/ResultSheet.h"

namespace skirmish {

/// Every player's result in the server's order, below the two teams' totals and the winner.
class GamePlayerResult : public ResultSheet {
public:
    void Clear() const;
    /// Replaces what the sheet showed.
    void AddResults(const Json& result) const;

private:
    void OnCreate() override;
    void ShowTotals(const Json& result) const;

    RowList rows;
    SceneObject groups;
};

}  // namespace skirmish

#pragma once

#include "ui/lobby/records/RecordListPanel.h"

namespace skirmish {

/// One player of the leaderboard.
class RankCell : public BehaviorBase {
public:
    void SetData(const Json& data, int position) const;

private:
    void ShowPosition(int position) const;
};

/// The leaderboard. It refreshes the level titles first, because each row shows one.
class RankPanel : public RecordListPanel {
public:
    RankPanel() : RecordListPanel("UI/Prefabs/Lobby/RankCell.prefab") {}

private:
    void OnCreate() override;
    Task<Json> Query() override;
    void AddCell(const Json& data, int position) override { rows.Add<RankCell>(data, position); }
};

}  // namespace skirmish

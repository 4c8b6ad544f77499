#pragma once

#include "framework/Utils.h"
#include "platform/core/Owner.h"

namespace skirmish {

/// A short list with one copy of a row template for each record. For a long one see RecyclingList.
///
///     rows = RowList(Find("List/Content"), "UI/Prefabs/Map/MapInfoCell.prefab");
///     rows.Add<MapInfoCell>(info);
class RowList {
public:
    RowList() = default;
    RowList(SceneObject content, std::string templatePath)
        : content(std::move(content)), templatePath(std::move(templatePath)) {}

    /// Appends a row with a new `Cell` and hands the record to its SetData.
    /// A record that it refuses costs only its own row: the failure is logged and the result is null.
    template <class Cell, class... Record>
    Cell* Add(Record&&... record) const {
        const SceneObject row = Utils::LoadAsset(templatePath, content);
        try {
            auto& cell = row.AddComponent<Cell>();
            cell.SetData(std::forward<Record>(record)...);
            return &cell;
        } catch (const std::exception&) {
            ReportFailure(std::current_exception());
            row.Destroy();
            return nullptr;
        }
    }

    /// The rows' cells in display order.
    template <class Cell>
    std::vector<Cell*> Cells() const {
        std::vector<Cell*> cells;
        for (const auto& row : content.Children()) {
            if (auto* cell = row.GetComponent<Cell>()) cells.push_back(cell);
        }
        return cells;
    }

    void Clear() const { Utils::ClearChild(content); }

private:
    SceneObject content;
    std::string templatePath;
};

}  // namespace skirmish

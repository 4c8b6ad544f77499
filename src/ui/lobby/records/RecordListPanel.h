#pragma once

#include "framework/BehaviorBase.h"
#include "framework/ui/RowList.h"

namespace skirmish {

/// A dialog of the lobby that asks the web service for its rows each time it is shown.
/// It shows only the answer to its latest query, and fails silently.
class RecordListPanel : public BehaviorBase {
protected:
    explicit RecordListPanel(std::string rowTemplate) : rowTemplate(std::move(rowTemplate)) {}

    void OnCreate() override;

    /// The reply whose data is the array of records, or null.
    virtual Task<Json> Query() = 0;
    /// Positions count from 1.
    virtual void AddCell(const Json& data, int position) = 0;

    RowList rows;

private:
    void OnShow() override { Load(); }
    Task<> Load();
    Task<Json> FetchRecords();

    std::string rowTemplate;
    int generation = 0;
};

}  // namespace skirmish

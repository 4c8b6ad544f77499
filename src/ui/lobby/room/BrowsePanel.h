#pragma once

#include "framework/BehaviorBase.h"
#include "framework/ui/RowList.h"

namespace skirmish {

/// What the venue panel and the room panel share: a way back, a search field, and a list from the web service.
///
/// The list shows only the answer to its latest query, and fails silently. While the panel is shown, the events
/// "OnShowList" and "OnShowAdd" of its group show and hide the list.
class BrowsePanel : public BehaviorBase {
public:
    void OnList() const { Fire("OnShowList", layout.group); }
    void OnAdd() const { Fire("OnShowAdd", layout.group); }

protected:
    struct Layout {
        std::string group;
        std::string menuName;
        std::string listName;
        std::string rowTemplate;
    };

    explicit BrowsePanel(Layout layout) : layout(std::move(layout)) {}

    void OnCreate() override;

    /// Runs each time the list comes into view.
    virtual Task<> Refresh() = 0;
    virtual Task<> OnSearch() = 0;
    virtual void OnBack() = 0;

    /// Empties the list and waits behind the spinner for the request's array of records.
    /// Null after a failure, and when the list has moved on meanwhile.
    Task<Json> Fetch(Task<Json> request);

    /// Also drops the answer that the list may be waiting for.
    void ClearRows();

    template <class Cell>
    void AddRows(const Json& records) const {
        for (const Json& record : records) rows.Add<Cell>(record);
    }

    InputField searchInput;
    RowList rows;

private:
    void OnShow() override;
    void OnHide() override;
    void OnShowList();
    void OnShowAdd();

    Layout layout;
    SceneObject list;
    SceneObject viewport;
    int generation = 0;
};

/// Gives a row one of the seven landscapes, at random.
void ShowRandomLandscape(const Picture& icon);

}  // namespace skirmish

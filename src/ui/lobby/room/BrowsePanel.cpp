/*
 * Runs a searchable list for which subclasses supply the requests and the cells. Opening the list
 * calls Refresh, and Fetch returns records only if no newer fetch, clearing or hiding has advanced
 * the generation meanwhile.
 */
#include "ui/lobby/room/BrowsePanel.h"

#include <QRandomGenerator>

#include "framework/Logger.h"
#include "framework/ui/UIManager.h"

namespace skirmish {

void BrowsePanel::OnCreate() {
    list = Find(layout.listName);
    viewport = list.Find("Viewport");
    rows = RowList(viewport.Find("Content"), layout.rowTemplate);
    searchInput = Find<InputField>("SearchPanel/InputField");
    searchInput.OnSubmit(this, &BrowsePanel::OnSearch);
    Find<Button>("SearchPanel/SearchBtn").OnClick(this, &BrowsePanel::OnSearch);
    Find<Button>(layout.menuName + "/Back").OnClick(this, &BrowsePanel::OnBack);
}

void BrowsePanel::OnShow() {
    // Subscribed at each showing, because OnHide removes the subscriptions.
    Subscribe("OnShowList", layout.group, &BrowsePanel::OnShowList);
    Subscribe("OnShowAdd", layout.group, &BrowsePanel::OnShowAdd);
    if (list.IsShown()) Refresh();
}

void BrowsePanel::OnHide() {
    UnsubscribeAll();
    // Makes a reply that arrives after hiding count as outdated.
    ++generation;
}

void BrowsePanel::OnShowList() {
    if (list.IsShown()) return;
    list.SetActive(true);
    Refresh();
}

void BrowsePanel::OnShowAdd() { list.SetActive(false); }

Task<Json> BrowsePanel::Fetch(Task<Json> request) {
    ClearRows();
    // Read after ClearRows, which advances the counter; a number read before it would not match,
    // and the answer would be dropped.
    const int asked = generation;
    UIManager::Instance().ShowLoading(20, "");
    viewport.Set("loading", true);
    Json records;
    try {
        records = co_await request;
    } catch (const std::exception& failure) {
        Logger::LogError(failure);
    }
    // Comes before the test for an outdated answer, so that a dropped one also takes back its
    // ShowLoading.
    UIManager::Instance().HideLoading();
    if (asked != generation) co_return Json();
    viewport.Set("loading", false);
    co_return records.is_array() ? records : Json();
}

void BrowsePanel::ClearRows() {
    ++generation;
    rows.Clear();
    viewport.Set("contentY", 0);
    // An outdated Fetch returns without resetting this flag, so it is reset here.
    viewport.Set("loading", false);
}

void ShowRandomLandscape(const Picture& icon) {
    constexpr int kLandscapes = 7;
    // The random number runs from 0 to 6, so the pictures are 1.png to 7.png.
    icon.SetPath(fmt::format("Pics/Room/{}.png", QRandomGenerator::global()->bounded(kLandscapes) + 1));
}

}  // namespace skirmish

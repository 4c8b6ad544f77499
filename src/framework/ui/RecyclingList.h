#pragma once

#include <algorithm>

#include "framework/BehaviorBase.h"
#include "framework/Utils.h"

namespace skirmish {

/// A long list of equally tall rows, with only as many row objects as fit its window. It goes on a Scroller control.
///
/// A `View` is the component of the row template; its SetData must draw the row wholly from the record, because the
/// same row object shows other records as the list scrolls.
template <class View, class Record>
class RecyclingList : public BehaviorBase {
public:
    RecyclingList(std::string templatePath, float rowHeight)
        : templatePath(std::move(templatePath)), rowHeight(rowHeight) {}

    /// In display order. Call ReloadData or RefreshCellViews after changing them.
    std::vector<Record> records;

    int GetNumberOfCells() const { return static_cast<int>(records.size()); }
    float GetCellViewSize() const { return rowHeight; }

    /// Draws the records anew, from the top.
    void ReloadData() {
        shownRecords.assign(views.size(), -1);
        Object().Set("contentHeight", ContentHeight());
        Object().Set("contentY", 0);
        Layout();
    }

    /// Draws the records anew and keeps the scroll position where it can.
    void RefreshCellViews() {
        const float position = Object().Get("contentY").toFloat();
        ReloadData();
        Object().Set("contentY", std::clamp(position, 0.0F, EndPosition()));
    }

    void JumpToEnd() { Object().Set("contentY", EndPosition()); }

protected:
    void OnCreate() override {
        const Control scroller(Object());
        scroller.On("contentYChanged()", this, &RecyclingList::Layout);
        scroller.On("heightChanged()", this, &RecyclingList::Layout);
    }

private:
    float ContentHeight() const { return rowHeight * static_cast<float>(records.size()); }
    float WindowHeight() const { return static_cast<float>(Object().Item()->height()); }
    float EndPosition() const { return std::max(0.0F, ContentHeight() - WindowHeight()); }

    /// Record i is always drawn by view i modulo the number of views, so scrolling by one row refills one view.
    void Layout() {
        const int needed = std::min(GetNumberOfCells(), static_cast<int>(WindowHeight() / rowHeight) + 2);
        while (std::ssize(views) < needed) {
            views.push_back(&Utils::LoadAsset2(templatePath, Find("Content")).template AddComponent<View>());
            shownRecords.assign(views.size(), -1);
        }
        const int count = static_cast<int>(views.size());
        const int first = std::max(0, static_cast<int>(Object().Get("contentY").toFloat() / rowHeight));
        for (int index = first; index < first + count; ++index) GetCellView(index);
    }

    void GetCellView(int index) {
        const auto slot = index % views.size();
        View& view = *views[slot];
        const bool hasRecord = index < GetNumberOfCells();
        view.SetActive(hasRecord);
        if (!hasRecord || std::exchange(shownRecords[slot], index) == index) return;
        view.Object().Item()->setY(rowHeight * static_cast<float>(index));
        Guarded([&] { view.SetData(records[index]); });
    }

    std::string templatePath;
    float rowHeight;
    std::vector<View*> views;  // they live below this object
    std::vector<int> shownRecords;
};

}  // namespace skirmish

/*
 * Keeps a small set of cells and moves them over a long list as the scroller's offset changes.
 * BuildContent leads through ReloadData to OnResized, which makes a first cell to learn the item
 * length, adds enough cells for the window and sizes the content. OnScrolled then works out which
 * records are in view and gives each to a cell through ShowRecord. The axis names let the same
 * arithmetic serve both directions.
 */
#include "framework/ui/ReuseScrollView.h"

#include "framework/Utils.h"

namespace skirmish {

ReuseScrollView::ReuseScrollView(Direction scrollDirection)
    : direction(scrollDirection),
      axis(direction == Direction::Vertical
               ? Axis{"y", "height", "width", "contentY", "contentHeight", "contentWidth"}
               : Axis{"x", "width", "height", "contentX", "contentWidth", "contentHeight"}) {}

void ReuseScrollView::OnCreate() {
    const bool vertical = direction == Direction::Vertical;
    const Control scroller(Object());
    scroller.Set("flickableDirection", vertical ? "VerticalFlick" : "HorizontalFlick");
    scroller.On(vertical ? "contentYChanged()" : "contentXChanged()", this, &ReuseScrollView::OnScrolled);
    scroller.On("widthChanged()", this, &ReuseScrollView::OnResized);
    scroller.On("heightChanged()", this, &ReuseScrollView::OnResized);
    scroller.On("dragStarted()", this, [this] { glide.Stop(); });
}

// The cells are let go before the offset changes, so a scroll signal fired by that change finds no
// cells to fill.
void ReuseScrollView::ReloadData() {
    glide.Stop();
    for (const auto* cell : std::exchange(cells, {})) cell->Object().Destroy();
    Object().Set(axis.offset, 0);
    OnResized();
}

// Cells are only added, never removed, when the window changes. With items of 100, a gap of 10 and
// a window of 400, the pitch is 110 and ceil(3.64) + 1 gives 5 cells.
void ReuseScrollView::OnResized() {
    // Until BuildContent has supplied a template, size signals end here.
    if (cells.empty() && !CreateCell()) return;
    const float window = Measure(axis.length);
    // One more than fit, for the two that the window's ends cut through.
    const int wanted = Pitch() > 0 ? std::min(static_cast<int>(std::ceil(window / Pitch())) + 1, Count()) : 0;
    while (std::ssize(cells) < wanted && CreateCell()) {
    }
    for (const auto* cell : cells) cell->Object().Set(axis.breadth, Measure(axis.breadth));
    Object().Set(axis.contentBreadth, Measure(axis.breadth));
    // The last record has no gap after it: 20 records at pitch 110 and gap 10 take 2190.
    Object().Set(axis.contentLength, std::max(static_cast<float>(Count()) * Pitch() - spacing, window));
    OnScrolled();
}

bool ReuseScrollView::CreateCell() {
    if (itemTemplate.empty()) return false;
    const SceneObject object =
        Utils::LoadAsset2(itemTemplate, SceneObject(Object().Get("contentItem").value<QQuickItem*>()));
    if (!object) return false;
    itemSize = object.Get(axis.length).toFloat();
    cells.push_back(&attachCell(object));
    return true;
}

void ReuseScrollView::OnScrolled() {
    const int cellCount = static_cast<int>(cells.size());
    // Adding the gap counts a record as passed once its own end leaves the window: at offset 100,
    // (100 + 10) / 110 is already 1.
    const int passed = Pitch() > 0 ? static_cast<int>((Measure(axis.offset) + spacing) / Pitch()) : 0;
    const int first = std::clamp(passed, 0, std::max(Count() - cellCount, 0));
    // A record always has the same cell, so only the cells that left the window change.
    for (int index = first; index < first + cellCount; ++index) ShowRecord(*cells[index % cellCount], index);
}

void ReuseScrollView::ShowRecord(ReuseItem& cell, int index) const {
    // A cell that keeps its index is not redrawn, so changed records need ReloadData, whose new
    // cells start at -1.
    if (std::exchange(cell.DataIndex, index) == index) return;
    cell.Object().Set(axis.position, static_cast<float>(index) * Pitch());
    if (index < Count()) Guarded([&] { cell.UpdateSetDataToItem(*itemDataList[index]); });
    cell.SetActive(index < Count());
}

void ReuseScrollView::Nevigate(int index) {
    if (index < 0 || index >= Count()) return;
    const float window = Measure(axis.length);
    // For index 10 the centre is 9 * 110 + 50 = 1040, so a window of 400 scrolls to 840.
    const float centre = static_cast<float>(index - 1) * Pitch() + itemSize / 2;
    const float target = std::max(std::min(centre - window / 2, Measure(axis.contentLength) - window), 0.0F);
    glide.Tween(1, [this, from = Measure(axis.offset), target](float part) {
        Object().Set(axis.offset, std::lerp(from, target, part));
    });
}

}  // namespace skirmish

/*
 * Checks that ReuseScrollView shows a list of any length with a small set of cells that it moves
 * and relabels as the window scrolls. The tests scroll by setting the offset, by touch or with
 * Nevigate, then read the numbers on the visible cells in order of position. ReuseSheet supplies a
 * vertical and a horizontal view over the same kind of cell.
 */
#include <numeric>

#include "support/AppTest.h"
#include "support/ReuseSheet.h"

namespace skirmish {
namespace {

class ReuseScrollViewTest : public AppTest {
protected:
    /// The numbers on the active cells, in their order along the axis.
    std::vector<int> Shown(const ReuseScrollView& view, const char* position) {
        // The map sorts the cells by place. Two cells at one place would merge into one entry and
        // make the result too short.
        std::map<float, int> byPlace;
        for (const auto& cell : FindAllShown("ReuseSheetCell")) {
            // Both views of the sheet use cells of this name, so those of the other view are left
            // out.
            if (!view.Object().Item()->isAncestorOf(cell.Item())) continue;
            byPlace[cell.Get(position).toFloat()] = std::stoi(Label(cell).Text());
        }
        std::vector<int> numbers;
        numbers.reserve(byPlace.size());
        for (const auto& [place, number] : byPlace) numbers.push_back(number);
        return numbers;
    }

    static std::vector<int> Numbers(int first, int count) {
        std::vector<int> numbers(count);
        std::iota(numbers.begin(), numbers.end(), first);
        return numbers;
    }
};

TEST_F(ReuseScrollViewTest, TheSameCellsFollowTheWindow) {
    const ReuseSheet sheet(1000);
    EXPECT_EQ(Shown(sheet.vertical, "y"), Numbers(0, 8));
    const int components = Component::Count();

    // Records lie 140 apart, so 70000 gives 70000 / 140 = 500, and 69970 still shows part of 499.
    // An offset before the start gives 0. At 139044 the division gives 993, but the eight cells
    // stop at 992 so that they end with the last record, 999.
    for (const auto& [offset, first] : {std::pair(140, 1), {70000, 500}, {69970, 499}, {-300, 0}, {139044, 992}}) {
        sheet.vertical.Object().Set("contentY", offset);
        EXPECT_EQ(Shown(sheet.vertical, "y"), Numbers(first, 8)) << offset;
    }
    // An unchanged count shows that scrolling made no new cells.
    EXPECT_EQ(Component::Count(), components);
}

TEST_F(ReuseScrollViewTest, AFingerScrollsItAlongItsAxis) {
    const ReuseSheet sheet(1000);
    const QPoint start = PointOf(sheet.horizontal.Object());
    TouchDown(start);
    // Ten moves of 40 pixels, 400 in all, bring record 2 to the front.
    for (int step = 1; step <= 10; ++step) TouchMove(start - QPoint(step * 40, 0));
    EXPECT_EQ(Shown(sheet.horizontal, "x").front(), 2);
}

TEST_F(ReuseScrollViewTest, NevigateCentresTheSlotBeforeTheRecord) {
    const ReuseSheet sheet(1000);
    const SceneObject view = sheet.vertical.Object();
    sheet.vertical.Nevigate(101);
    // The records end at 999, so this call is out of range and must not disturb the move already
    // under way.
    sheet.vertical.Nevigate(1000);
    Advance(1);
    // Nevigate(101) centres slot 100, which starts at 100 * 140 = 14000. Half a cell, 60, brings
    // its centre to 14060.
    EXPECT_FLOAT_EQ(view.Get("contentY").toFloat() + view.Get("height").toFloat() / 2, 100 * 140 + 60);
}

TEST_F(ReuseScrollViewTest, ShortAndEmptyListsEndAtTheirLastRecord) {
    const ReuseSheet sheet(1000);
    // The view is scrolled far down first, so the reload has to bring it back to the start when
    // the list shrinks.
    sheet.vertical.Object().Set("contentY", 5000);
    for (const int count : {3, 0}) {
        sheet.vertical.itemDataList.resize(count);
        sheet.vertical.ReloadData();
        EXPECT_EQ(Shown(sheet.vertical, "y"), Numbers(0, count));
        // Content shorter than the view is given the view's height, even with no records.
        EXPECT_EQ(sheet.vertical.Object().Get("contentHeight"), sheet.vertical.Object().Get("height"));
    }
    sheet.horizontal.BuildContent<ReuseSheet::Cell>("", sheet.horizontal.itemDataList, 0);
    EXPECT_EQ(Shown(sheet.horizontal, "x"), Numbers(0, 0));
}

}  // namespace
}  // namespace skirmish

/*
 * Adds two screens that fill sheets of controls with sample data: one of single controls and a
 * recycling list, and one of reusing scroll views moved away from their start.
 */
#include "gallery/Gallery.h"
#include "support/ControlSheet.h"
#include "support/ReuseSheet.h"

namespace skirmish {
namespace {

void ShowControls(Harness& /*app*/) {
    const ControlSheet sheet;
    sheet.root.Find<Label>("Markup").SetText(
        "<color=#ffff00ff>甲</color> 拾取了 <color=#ff0000ff>头盔</color> <b>原样</b>");
    // The records must be in place before ReloadData is called.
    for (int number = 0; number < 100; ++number) sheet.recycling.records.push_back(number);
    sheet.recycling.ReloadData();
}

void ShowReuseScrollViews(Harness& app) {
    const ReuseSheet sheet(1000);
    sheet.vertical.Nevigate(500);
    sheet.horizontal.Nevigate(20);
    app.Advance(1);
}

const Gallery controls = {{"controls", ShowControls}, {"reuse-scroll-view", ShowReuseScrollViews}};

}  // namespace
}  // namespace skirmish

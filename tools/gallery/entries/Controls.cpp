#include "gallery/Gallery.h"
#include "support/ControlSheet.h"

namespace skirmish {
namespace {

void ShowControls(Harness& /*app*/) {
    const ControlSheet sheet;
    sheet.root.Find<Label>("Markup").SetText(
        "<color=#ffff00ff>甲</color> 拾取了 <color=#ff0000ff>头盔</color> <b>原样</b>");
    for (int number = 0; number < 100; ++number) sheet.recycling.records.push_back(number);
    sheet.recycling.ReloadData();
}

const Gallery controls = {{"controls", ShowControls}};

}  // namespace
}  // namespace skirmish

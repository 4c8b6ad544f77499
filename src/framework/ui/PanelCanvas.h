#pragma once

#include "framework/ui/ScreenCanvas.h"

namespace skirmish {

/// The canvas of a screen that is one panel, made anew for each visit from `Panel::kTemplate`.
template <class Panel>
class PanelCanvas : public ScreenCanvas {
public:
    Task<> LoadAssets() override {
        AddPanel<Panel>(Panel::kTemplate);
        co_return;
    }
};

}  // namespace skirmish

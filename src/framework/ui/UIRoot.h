#pragma once

#include <map>

#include "framework/ui/ScreenCanvas.h"

namespace skirmish {

class CommonCanvas;

/// How the interface root gets and drops the canvas of one screen.
struct ScreenEntry {
    std::string canvasName;
    std::function<ScreenCanvas&(const SceneObject&)> attach;
    /// Empty for a canvas of the root's own tree, which is reused; otherwise each visit makes one from this template.
    std::string templatePath{};
    std::string unloadLog{};
    /// Awaited before the canvas builds its panels.
    std::function<Task<>()> prepare{};
};

/// The persistent top of the interface: one canvas for each screen, and the overlay above them all.
class UIRoot : public BehaviorBase {
public:
    Task<> LoadScreen(ScreenEntry screen);
    void UnloadScreen(const ScreenEntry& screen);
    void HidePanel(const std::string& path) const;

    /// The canvas component of that name; none before its screen's first visit.
    ScreenCanvas* GetCanvas(const std::string& canvasName) const;

    CommonCanvas* commonCanvas = nullptr;

private:
    void OnCreate() override;
};

}  // namespace skirmish

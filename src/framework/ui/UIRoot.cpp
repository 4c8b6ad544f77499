/*
 * Prepares a screen's canvas on loading and lets the canvas clear itself on unloading. LoadScreen
 * activates the canvas and attaches its component before awaiting the optional preparation and
 * then the panels.
 */
#include "framework/ui/UIRoot.h"

#include "framework/Logger.h"
#include "framework/ui/CommonCanvas.h"

namespace skirmish {

void UIRoot::OnCreate() { commonCanvas = &Find("CommonCanvas").AddComponent<CommonCanvas>(); }

Task<> UIRoot::LoadScreen(ScreenEntry screen) {
    if (!screen.templatePath.empty()) {
        Object().TryFind(screen.canvasName).Destroy();  // the hidden one of an earlier visit
        const SceneObject made = Utils::LoadAsset(screen.templatePath, Object());
        // The lookup below, GetCanvas and the next visit's cleanup all find the canvas by this
        // name.
        made.SetName(screen.canvasName);
        made.FillParent();
    }
    const SceneObject object = Find(screen.canvasName);
    // UnloadAssets leaves a canvas inactive, so a reused one must be switched on again.
    object.SetActive(true);
    const Weak<ScreenCanvas> canvas = &screen.attach(object);
    if (screen.prepare) co_await screen.prepare();
    co_await canvas->LoadAssets();
}

void UIRoot::UnloadScreen(const ScreenEntry& screen) {
    if (!screen.unloadLog.empty()) Logger::Log(screen.unloadLog);
    if (auto* canvas = GetCanvas(screen.canvasName)) canvas->UnloadAssets();
}

void UIRoot::HidePanel(const std::string& path) const {
    const SceneObject panel = Object().TryFind(path);
    if (!panel) Logger::Log("find panel is null : " + path);
    panel.SetActive(false);
}

ScreenCanvas* UIRoot::GetCanvas(const std::string& canvasName) const {
    return Object().TryFind(canvasName).GetComponent<ScreenCanvas>();
}

}  // namespace skirmish

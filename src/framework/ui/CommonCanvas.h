/*
 * Forwards calls for the loading spinner, progress bar, hit info and countdown notice to the panel
 * that does the work. OnCreate fills in the panel pointers, so these calls are valid only after it
 * has run.
 */
#pragma once

#include "framework/ui/OverlayPanels.h"

namespace skirmish {

/// The overlay that stays above every screen.
class CommonCanvas : public BehaviorBase {
public:
    void ShowLoading(float time, const std::string& text) { loadingPanel->Show(time, text); }
    void HideLoading() { loadingPanel->Hide(); }
    void UpdateProgress(const std::string& desc, float progress) { progressPanel->Progress(desc, progress); }
    void ShowHitInfo(const std::string& content) { battlePanel->ShowHitInfo(content); }

    void ShowTimeNotice(const std::string& title, int count, const std::string& desc, TimeNoticePanel::Done done) {
        timeNoticePanel->Show(title, count, desc, std::move(done));
    }

private:
    void OnCreate() override;

    // These point to components that sit on child objects and are not owned here.
    LoadingPanel* loadingPanel = nullptr;
    ProgressPanel* progressPanel = nullptr;
    BattlePanel* battlePanel = nullptr;
    TimeNoticePanel* timeNoticePanel = nullptr;
};

}  // namespace skirmish

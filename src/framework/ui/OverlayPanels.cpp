/*
 * Drives the overlay's panels, with timers that spin, fill, count down and hide them. Each Show or
 * Progress call sets the texts and activates its panel, and the timer callbacks do the rest.
 */
#include "framework/ui/OverlayPanels.h"

namespace skirmish {

void LoadingPanel::OnCreate() {
    desc = Find<Label>("Desc");
    EveryFrame([img = Find("Img")](float dt) {
        constexpr float kDegreesPerSecond = -1800.0F / 3;
        // At -600 degrees a second a full turn takes 0.6 seconds, and the remainder keeps the
        // angle from growing without bound.
        img.SetRotation(std::fmod(img.Rotation() + kDegreesPerSecond * dt, 360.0F));
    });
}

void LoadingPanel::Show(float time, const std::string& text) {
    desc.SetText(text);
    SetActive(true);
    // A time of zero or less is raised to one fixed step, so the panel still hides by itself.
    life.Once(std::max(time, Clock::kFixedStep), [this] { Hide(); });
}

void LoadingPanel::Hide() {
    // Stopped so that the time-out of an earlier Show cannot hide a later one.
    life.Stop();
    SetActive(false);
}

void ProgressPanel::OnCreate() {
    progressBar = Find<Bar>("ProgressBarBg/ProgressBar");
    progressDesc = Find<Label>("ProgressBarBg/DescBg/desc");
}

void ProgressPanel::Progress(const std::string& desc, float progress) {
    SetActive(true);
    SetDesc(desc);
    // Negative values and NaN fail the comparison and count as 0.
    targetProgress = progress > 0 ? std::min(progress, 1.0F) : 0;
    if (!motion.IsRunning()) motion.Every(Phase::Frame, [this](float dt) { Move(dt); });
}

void ProgressPanel::Move(float dt) {
    constexpr float kFillPerSecond = 1;
    // From 0.2 towards 0.7 the bar needs half a second. A lower target wins the minimum at once,
    // and the result then equals the target exactly, which makes the test below reliable.
    curProgress = std::min(curProgress + kFillPerSecond * dt, targetProgress);
    if (curProgress == targetProgress) motion.Stop();
    progressBar.SetFill(curProgress);
}

void TimeNoticePanel::OnCreate() {
    titleText = Find<Label>("Title");
    counterText = Find<Label>("Counter");
    descText = Find<Label>("Desc");
}

void TimeNoticePanel::Show(const std::string& title, int count, const std::string& desc, Done eventDone) {
    curCount = count;
    timeDone = std::move(eventDone);
    titleText.SetText(title);
    counterText.SetText(std::to_string(count));
    descText.SetText(desc);
    SetActive(true);
    tick.Repeat(0, 1, [this] { DoCount(); });
}

void TimeNoticePanel::DoCount() {
    // A count of 3 goes to 2, 1 and 0 on successive ticks. A start at 0 or below gives 0 on the
    // first tick and ends there.
    curCount = std::max(curCount, 1) - 1;
    counterText.SetText(std::to_string(curCount));
    if (curCount > 0) return;
    SetActive(false);
    // Last, so that the callback can start another notice.
    if (const auto done = std::exchange(timeDone, nullptr)) done(Json::object());
}

void BattlePanel::ShowHitInfo(const std::string& content) {
    const auto hitInfo = Find<Label>("HitInfo");
    hitInfo.SetText(content);
    hitInfo.SetActive(true);
}

}  // namespace skirmish

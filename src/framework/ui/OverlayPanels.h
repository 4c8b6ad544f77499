#pragma once

#include "framework/BehaviorBase.h"
#include "platform/core/Json.h"

namespace skirmish {

/// The modal spinner.
class LoadingPanel : public BehaviorBase {
public:
    void Show(float time, const std::string& text);
    void Hide();

private:
    void OnCreate() override;

    Label desc;
    Timer life{this};
};

/// The progress bar of scene switches and downloads. It rises at a steady pace and drops at once.
class ProgressPanel : public BehaviorBase {
public:
    void Progress(const std::string& desc, float progress);
    void SetDesc(const std::string& desc) { progressDesc.SetText(desc); }

private:
    void OnCreate() override;
    void Move(float dt);

    Bar progressBar;
    Label progressDesc;
    float curProgress = 0;
    float targetProgress = 0;
    Timer motion{this};
};

/// The countdown notice. Hiding it ends the count without the callback.
class TimeNoticePanel : public BehaviorBase {
public:
    using Done = std::function<void(const Json&)>;

    void Show(const std::string& title, int count, const std::string& desc, Done eventDone);

private:
    void OnCreate() override;
    void OnHide() override { tick.Stop(); }
    void DoCount();

    Label titleText;
    Label counterText;
    Label descText;
    Done timeDone;
    int curCount = 0;
    Timer tick{this};
};

class BattlePanel : public BehaviorBase {
public:
    void ShowHitInfo(const std::string& content);
};

}  // namespace skirmish

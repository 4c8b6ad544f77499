/*
 * Drives the overlays of UIManager (spinner, progress bar, countdown) and the dialogs of
 * UINoticeTip, letting time pass with Advance between calls. The tests look at what is shown on
 * the screen and at the callbacks that ran, which record themselves in one vector. Most cases
 * concern a second call made while the first is still in effect, and which of the two then counts.
 */
#include "framework/ui/UIEvents.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UINoticeTip.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;

class OverlayTest : public AppTest {
protected:
    std::function<void()> Note(const char* what) {
        return [this, what] { heard.emplace_back(what); };
    }
    // The result depends on where the previous call left the bar, so the order of the calls in a
    // test matters.
    float FillAfter(float progress, double seconds) {
        ui.UpdateProgress("", progress);
        Advance(seconds);
        return Bar(Find("ProgressBarBg/ProgressBar")).Fill();
    }

    UIManager& ui = UIManager::Instance();
    UINoticeTip& tip = UINoticeTip::Instance();
    std::vector<std::string> heard;
};

TEST_F(OverlayTest, TheSpinnerFollowsItsLatestTimeOut) {
    ui.ShowLoading(6, "first");
    Advance(5);
    // The new time-out starts now and replaces the old one. The first would have ended at 6 s, the
    // second ends at 5 + 3 = 8 s, and the checks fall at 7.9 s and 8.1 s.
    ui.ShowLoading(3, "second");
    Advance(2.9);
    EXPECT_TRUE(IsShown("LoadingPanel"));
    EXPECT_EQ(TextOf("LoadingPanel/Desc"), "second");
    Advance(0.2);
    EXPECT_FALSE(IsShown("LoadingPanel"));
}

TEST_F(OverlayTest, TheBarRisesSteadilyAndDropsAtOnce) {
    // A progress above 1 is held at 1.
    EXPECT_FLOAT_EQ(FillAfter(1.5F, 2), 1);
    EXPECT_FLOAT_EQ(FillAfter(0.2F, 0.02), 0.2F);
    // From 0.2 the bar climbs about 0.4 in 0.4 s, a rate of 1 per second, so it is still short of
    // 0.9. The drop on the line before needed no such time.
    EXPECT_NEAR(FillAfter(0.9F, 0.4), 0.6, 0.021);
    // A progress that is not a number counts as 0.
    EXPECT_FLOAT_EQ(FillAfter(NAN, 0.02), 0);
}

TEST_F(OverlayTest, ACountdownStartsOneLowAndReplacesTheRunningOne) {
    ui.ShowTimeNotice("", 2, "", [this](const Json&) { heard.emplace_back("replaced"); });
    Advance(0.5);
    ui.ShowTimeNotice("", 3, "", [this](const Json& data) { heard.push_back(data.dump()); });
    Settle();
    // A countdown of 3 begins at "2", shows "1" after 1.9 s and is gone after 2 s, so it lasts one
    // second less than the number given.
    EXPECT_EQ(TextOf("TimeNoticePanel/Counter"), "2");
    Advance(1.9);
    EXPECT_EQ(TextOf("TimeNoticePanel/Counter"), "1");
    Advance(0.1);
    EXPECT_FALSE(IsShown("TimeNoticePanel"));
    // The extra time would let the replaced countdown call back if it were still running.
    Advance(2);
    EXPECT_THAT(heard, ElementsAre("{}"));
}

TEST_F(OverlayTest, OnlyTheLatestTipIsAnsweredEvenOverTheSpinner) {
    ui.ShowLoading(60, "");
    tip.ShowThreeButtonTip("", "old", "甲", "乙", "丙", Note("old"), Note("old"), Note("old"));
    const auto answered = tip.WaitForResponse();
    tip.ShowTwoButtonTip("", "new", "是", "否", Note("yes"), Note("no"));
    EXPECT_FALSE(IsShown("ContentRoot/ButtonTwo"));
    // Replacing a tip does not answer it. The wait begun on the old tip ends only when the new one
    // is answered.
    EXPECT_FALSE(answered.IsDone());

    AnswerTip("否");
    EXPECT_THAT(heard, ElementsAre("no"));
    // Buttons are counted from 0, so the second one gives 1.
    EXPECT_EQ(tip.LastClickIndex(), 1);
    EXPECT_TRUE(answered.IsDone());
    EXPECT_EQ(TipText(), "");
}

TEST_F(OverlayTest, ATipOpenedByATipsCallbackStaysOpen) {
    // The callback opens a tip while the first is being answered. Closing the first after its
    // callback had run would take the second away with it.
    tip.ShowOneButtonTip("", "first", "确定", [this] { tip.ShowOneButtonTip("", "second", "确定", Note("done")); });
    AnswerTip();
    EXPECT_EQ(TipText(), "second");
    AnswerTip();
    EXPECT_THAT(heard, ElementsAre("done"));
}

TEST_F(OverlayTest, TheMatchFormOfATipIsARedLineAndOnlyInAMatch) {
    Owner receiver;
    EventManager::Instance().Subscribe(UIEvents::OnMsgList, Group::UI, &receiver,
                                       [this](MsgTextType, const std::string& text) { heard.push_back(text); });
    // With no predicate set this gives neither a message nor a dialog.
    tip.ShowOneButtonTip2("错误", "outside");
    UINoticeTip::isInGameScene = [] { return true; };
    tip.ShowOneButtonTip2("错误", "inside");
    // The predicate is static and would otherwise carry over into later tests.
    UINoticeTip::isInGameScene = nullptr;

    EXPECT_THAT(heard, ElementsAre("<color=#ff0000ff>错误:inside</color>"));
    EXPECT_EQ(TipText(), "");
}

}  // namespace
}  // namespace skirmish

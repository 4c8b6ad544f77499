/*
 * Checks how long components, timers, tasks and callbacks live. Probe notes its hooks and finished
 * work in a shared list; most tests start something, advance the clock and compare the list's
 * order. Work belongs to the probe that started it and ends when that probe is destroyed, while a
 * task still awaited then gives Cancelled.
 */
#include "framework/BehaviorBase.h"
#include "framework/Utils.h"
#include "framework/ui/UINoticeTip.h"
#include "platform/scene/Stage.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using Steps = std::vector<std::string>;

class Probe : public BehaviorBase {
public:
    explicit Probe(Steps& steps) : steps(steps) {}

    Task<> WaitThenNote(Task<> work, std::string note) {
        co_await work;
        steps.push_back(note);
    }

    // Destroy does not cut the running code short. It goes on to the next co_await and is dropped
    // there, so "resumed" is not noted.
    Task<> DestroySelfThenWait() {
        Object().Destroy();
        steps.emplace_back("still running");
        co_await Delay(0);
        steps.emplace_back("resumed");
    }

    Task<> Fail() {
        co_await Delay(0);
        throw std::runtime_error("broken");
    }

    using Owner::After;
    using Owner::EveryFixedStep;
    Timer timer{this};

private:
    void OnCreate() override { steps.emplace_back("create"); }
    void OnShow() override { steps.emplace_back("show"); }
    void OnHide() override { steps.emplace_back("hide"); }
    void OnDestroy() override { steps.emplace_back("destroy"); }

    Steps& steps;
};

// A base and not a member, since the fixture's members die before its bases, and probes still
// alive then write their last hooks here.
struct StepRecord {
    Steps steps;
};

// The record comes first so that it outlives the engine.
class LifetimeTest : public StepRecord, public AppTest {
protected:
    Probe& MakeProbe() {
        auto& probe = SceneObject::Create("Probe", Stage::Instance().Canvas()).AddComponent<Probe>(steps);
        steps.clear();
        return probe;
    }
};

TEST_F(LifetimeTest, HooksFollowEffectiveVisibility) {
    const auto parent = SceneObject::Create("Parent", Stage::Instance().Canvas());
    parent.SetActive(false);
    const Weak<Probe> probe = &SceneObject::Create("Child", parent).AddComponent<Probe>(steps);
    int fixedSteps = 0;
    probe->EveryFixedStep([&](float) { ++fixedSteps; });
    Advance(1);
    parent.SetActive(true);
    Advance(1);
    parent.Destroy();
    EXPECT_FALSE(probe);
    Advance(1);
    EXPECT_THAT(steps, ElementsAre("create", "show", "hide", "destroy"));
    // Of the three seconds, only the one with the parent shown counts: 50 steps of 0.02 s.
    EXPECT_EQ(fixedSteps, 50);
}

TEST_F(LifetimeTest, TimersRunInOrderAndRestartInsteadOfStacking) {
    auto& probe = MakeProbe();
    const auto note = [this](const char* name) {
        return [this, name] { steps.push_back(fmt::format("{} {}", name, Clock::Instance().Now())); };
    };
    probe.timer.Repeat(0, 0.1, note("replaced"));
    // The same timer takes the new repeat and drops the old. It runs at 0, 0.61 and 1.22; the
    // next, at 1.83, is past the 1.3 s.
    probe.timer.Repeat(0, 0.61, note("repeat"));
    probe.After(1, note("once"));
    EXPECT_TRUE(steps.empty());
    Advance(1.3);
    EXPECT_THAT(steps, ElementsAre("repeat 0", "repeat 0.61", "once 1", "repeat 1.22"));
}

TEST_F(LifetimeTest, TasksAndTimersEndWithTheirOwner) {
    auto& probe = MakeProbe();
    probe.WaitThenNote(Delay(1), "task");
    probe.After(1, [this] { steps.emplace_back("timer"); });
    probe.DestroySelfThenWait();
    Advance(2);
    EXPECT_THAT(steps, ElementsAre("hide", "destroy", "still running"));
}

TEST_F(LifetimeTest, AwaitedWorkOutlivesItsAwaiterButNotTheOtherWayRound) {
    auto& service = MakeProbe();
    auto& panel = MakeProbe();
    panel.WaitThenNote(service.WaitThenNote(Delay(1), "service"), "panel");
    // The panel awaits the service's work, and the orphan awaits the panel's. Destroying the panel
    // leaves the first running but cancels the second.
    const auto orphan = service.WaitThenNote(panel.WaitThenNote(Delay(1), "panel"), "orphan");
    panel.Object().Destroy();
    Advance(1);
    EXPECT_THAT(steps, ElementsAre("hide", "destroy", "service"));
    EXPECT_THROW(Await(orphan), Cancelled);
}

TEST_F(LifetimeTest, AFailureReachesTheAwaiterOrElseTheLog) {
    auto& probe = MakeProbe();
    EXPECT_THROW(Await(probe.WaitThenNote(probe.Fail(), "never")), std::runtime_error);
    EXPECT_FALSE(log.Has("broken"));
    // Nobody awaits this outer task, so the failure goes to the log, just once although it passed
    // through two tasks.
    probe.WaitThenNote(probe.Fail(), "never");
    Settle();
    EXPECT_EQ(log.Count("broken"), 1);
}

TEST_F(LifetimeTest, AButtonMayDestroyItsOwnPanel) {
    const auto panel = Utils::LoadAsset("UI/Prefabs/Common/UINoticeTip.prefab", Stage::Instance().Canvas());
    const auto button = panel.Find<Button>("ContentRoot/ButtonTwo/Button");
    // The lambda copies both handles, so it can still use them after the panel, and the button in
    // it, are gone.
    button.OnClick(&panel.AddComponent<Probe>(steps), [=] {
        panel.Destroy();
        button.SetText("gone");
    });
    Click(button);
    EXPECT_EQ(panel.Item(), nullptr);
}

TEST_F(LifetimeTest, TheRealTimeClockWakesForTimersAndSteps) {
    auto& probe = MakeProbe();
    Clock::Instance().SetMode(Clock::Mode::RealTime);
    // With no Advance, the clock must wake by itself for the timer and then for the steps.
    probe.After(0.01, [&] { probe.timer.Every(Phase::FixedStep, [this](float) { steps.emplace_back("step"); }); });
    WaitUntil([&] { return steps.size() >= 3; });
}

}  // namespace
}  // namespace skirmish

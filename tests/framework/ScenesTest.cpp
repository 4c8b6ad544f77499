/*
 * Checks how GameSceneManager switches scenes and how UIManager loads and unloads the canvas of a
 * scene. Scripted scenes write each step into the fixture's list, so the tests can read the order
 * of load, enter and exit across several switches. A switch made during another waits for its
 * turn, and a failed one passes its exception to the caller without blocking those that follow.
 */
#include "framework/scenes/GameSceneManager.h"
#include "framework/ui/UIManager.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;

/// Notes each step, takes a second to load, and fails at the step it is told to.
class ScriptedScene : public SceneBase {
public:
    // The scene keeps references to the fixture's list and to failAt. A test can therefore choose
    // the failing step of a scene that already exists, and the fixture must outlive its scenes.
    ScriptedScene(std::string name, std::vector<std::string>& steps, const std::string& failAt)
        : SceneBase(std::move(name), SceneType::Rule), steps(steps), failAt(failAt) {}

    Task<> OnEnter() override { return Step("enter", 0); }
    Task<> OnExit() override { return Step("exit", 0); }
    Task<> LoadAssets() override { return Step("load", 1); }

private:
    // The step is taken by value because the coroutine still needs it after the delay, when the
    // caller's argument is gone. It is noted before the delay, so a failing step is in the list
    // too.
    Task<> Step(std::string step, double seconds) {
        steps.push_back(step + " " + name);
        co_await Delay(seconds);
        if (step == failAt) throw std::runtime_error("broken");
    }

    std::vector<std::string>& steps;
    const std::string& failAt;
};

struct EmptyCanvas : ScreenCanvas {
    Task<> LoadAssets() override {
        // One child per load lets a test tell whether the canvas was cleared in between.
        SceneObject::Create("Panel", Object());
        co_return;
    }
};

class ScenesTest : public AppTest {
protected:
    Task<> Load(const char* name) {
        scenes.Register(SceneType::Rule, [this](const std::string& scene) {
            return std::make_unique<ScriptedScene>(scene, steps, failAt);
        });
        return scenes.LoadScene(name, SceneType::Rule);
    }

    GameSceneManager& scenes = GameSceneManager::Instance();
    std::vector<std::string> steps;
    std::string failAt;
};

TEST_F(ScenesTest, SwitchesQueueBehindTheLoadingScene) {
    Load("rule");
    // Loading takes one second, so this is halfway through the first switch.
    Advance(0.5);
    EXPECT_TRUE(IsShown("Scene/loading"));
    EXPECT_TRUE(IsShown("ProgressPanel"));
    EXPECT_FALSE(IsShown("Scene/rule"));

    Load("room");
    // The repeated request is not merged with the one before: "room" is left, loaded and entered
    // again.
    Load("room");
    // Three loads of one second need 3 s, and 0.5 s has passed already.
    Advance(3);
    EXPECT_THAT(steps, ElementsAre("load rule", "enter rule", "exit rule", "load room", "enter room", "exit room",
                                   "load room", "enter room"));
    EXPECT_EQ(Find("Scene").Children(), std::vector{Find("Scene/room")});
    EXPECT_FALSE(IsShown("ProgressPanel"));
}

TEST_F(ScenesTest, AFailedSwitchReachesItsCallerAndLeavesLaterOnesPossible) {
    // "exit" must not come first. The scene being left has to be a scripted one, and only the
    // "room" loaded at the end of an earlier round is.
    for (const char* step : {"load", "enter", "exit"}) {
        SCOPED_TRACE(step);
        failAt = step;
        const auto failing = Load("rule");
        AdvanceUntil([&] { return failing.IsDone(); });
        // The task has already ended, and awaiting it hands over the exception.
        EXPECT_THROW(Await(failing), std::runtime_error);
        EXPECT_FALSE(IsShown("ProgressPanel"));

        failAt.clear();
        Load("room");
        AdvanceUntil([&] { return Scene() == "room"; });
    }
}

TEST_F(ScenesTest, AnUnknownTypeChangesNothing) {
    // No scene is registered for type 12. The call ends without an exception, and the current
    // scene is not even asked to exit.
    Await(scenes.LoadScene("lobby", static_cast<SceneType>(12)));
    EXPECT_EQ(Scene(), "login");
    EXPECT_TRUE(log.Has("create scene failed: lobby"));
    EXPECT_FALSE(log.Has("scene : login exit"));
}

TEST_F(ScenesTest, ACanvasOfTheTreeIsClearedAndReused) {
    auto& ui = UIManager::Instance();
    const auto attach = [](const SceneObject& object) -> ScreenCanvas& {
        return object.GetOrAddComponent<EmptyCanvas>();
    };
    ui.Register("rule", {.canvasName = "RuleCanvas", .attach = attach});
    Await(ui.LoadSceneAssets("rule"));
    // The address is kept to show later that the same canvas is used again and not a new one.
    const ScreenCanvas* first = ui.uiRoot->GetCanvas("RuleCanvas");
    ui.UnloadSceneAssets("rule");
    EXPECT_FALSE(IsShown("RuleCanvas"));

    Await(ui.LoadSceneAssets("rule"));
    EXPECT_EQ(ui.uiRoot->GetCanvas("RuleCanvas"), first);
    // LoadAssets has run twice, so a single child means that the first one was cleared.
    EXPECT_EQ(FindAllShown("RuleCanvas").at(0).Children().size(), 1U);

    // Scene names are case-sensitive.
    Await(ui.LoadSceneAssets("Rule"));
    EXPECT_TRUE(log.Has("unknown scene Rule"));
}

}  // namespace
}  // namespace skirmish

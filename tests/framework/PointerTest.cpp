/*
 * Checks what EventTriggerListener reports for mouse and touch input, with each test run once on a
 * Button and once on a plain item. The fixture attaches handlers that append the event's name to
 * one vector, and the tests compare the whole sequence. The rule behind most of them is that a
 * press gives one "down" and one "up", with a "click" only when it ends normally on the object.
 */
#include <QTest>

#include "framework/Utils.h"
#include "framework/ui/EventTriggerListener.h"
#include "platform/scene/Stage.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;

/// Runs on a Button and on a plain item.
class PointerTest : public AppTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        Launch();
        target = GetParam() ? MakeButton() : SceneObject::Create("Plain", Stage::Instance().Canvas());
        // This keeps the target clear of the window's corner, where the tests move the pointer to
        // leave it.
        target.Item()->setPosition({600, 600});
        target.Item()->setSize({200, 200});
        auto& listener = EventTriggerListener::Get(target);
        listener.onDown.Add(&receiver, Note("down"));
        listener.onUp.Add(&receiver, Note("up"));
        // Asking for the listener again must add to the handlers set above, not replace them.
        EventTriggerListener::Get(target).onClick.Add(&receiver, Note("click"));
    }

    static SceneObject MakeButton() {
        return Utils::LoadAsset("UI/Controls/Button.prefab", Stage::Instance().Canvas());
    }

    std::function<void(const SceneObject&)> Note(const char* event) {
        // A wrong sender shows up as a wrong entry, so each sequence also checks which object was
        // passed.
        return [this, event](const SceneObject& go) { heard.emplace_back(go == target ? event : "another object"); };
    }

    SceneObject target;
    std::vector<std::string> heard;
    Owner receiver;
};

TEST_P(PointerTest, HearsTheMouseAndASecondFinger) {
    Click(target);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up", "click"));

    // The first finger rests on another button, so the target is pressed by touch 1. Lifting touch
    // 0 must not release it.
    TouchDown(PointOf(MakeButton()), 0);
    TouchDown(PointOf(target), 1);
    TouchUp(0);
    EXPECT_THAT(heard, ElementsAre("down"));
    // Only the Button has a pressed state of its own, so the expected value is the parameter
    // itself.
    EXPECT_EQ(target.Get("down").toBool(), GetParam());
    TouchUp(1);
    EXPECT_THAT(heard, ElementsAre("down", "up", "click"));
}

TEST_P(PointerTest, EveryOtherEndOfAPressIsOneReleaseAndNoClick) {
    const std::map<std::string, std::function<void()>> endings = {
        {"hidden", [this] { target.SetActive(false); }},
        {"disabled", [this] { target.SetEnabled(false); }},
        {"slid off", [this] { TouchMove({5, 5}); }},
        {"cancelled", [this] { CancelTouches(); }},
    };
    for (const auto& [name, end] : endings) {
        TouchDown(PointOf(target));
        end();
        // After sliding off, the release is required only once the finger is lifted, so that case
        // is checked further down.
        if (name != "slid off") EXPECT_THAT(heard, ElementsAre("down", "up")) << name;
        // A cancelled touch leaves no finger to lift. In the other cases the lift must not add a
        // second "up".
        if (name != "cancelled") TouchUp();
        EXPECT_THAT(std::exchange(heard, {}), ElementsAre("down", "up")) << name;
        // Undoes "hidden" and "disabled", so the next ending starts with a target that can be
        // pressed.
        target.SetActive(true);
        target.SetEnabled(true);
    }
}

TEST_P(PointerTest, HearsHoverAndSelection) {
    auto& listener = EventTriggerListener::Get(target);
    listener.onEnter.Add(&receiver, Note("enter"));
    listener.onExit.Add(&receiver, Note("exit"));
    listener.onSelect.Add(&receiver, Note("select"));
    listener.onUpdateSelect.Add(&receiver, Note("selected"));
    QTest::mouseMove(&Stage::Instance().Window(), {9, 9});  // Qt drops a move to where the mouse already is
    QTest::mouseMove(&Stage::Instance().Window(), PointOf(target));
    Click(target);
    QTest::mouseMove(&Stage::Instance().Window(), {5, 5});
    Advance(0.02);
    // "selected" comes last because it is reported as time passes and not by the click, whereas
    // "select" comes even before "down".
    EXPECT_THAT(heard, ElementsAre("enter", "select", "down", "up", "click", "exit", "selected"));
}

TEST_P(PointerTest, AHandlerMayDestroyTheObject) {
    // This handler is added after the one that notes "down", so that entry is still made. The
    // destroyed object then reports its release but no click.
    EventTriggerListener::Get(target).onDown.Add(&receiver, [](const SceneObject& go) { go.Destroy(); });
    Click(target);
    EXPECT_THAT(heard, ElementsAre("down", "up"));
}

INSTANTIATE_TEST_SUITE_P(OnAButtonOrNot, PointerTest, testing::Bool());

}  // namespace
}  // namespace skirmish

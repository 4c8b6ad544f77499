/*
 * Puts bodies and volumes on objects of their own in the stage's world, advances the hand-driven
 * clock, and compares the letters that a volume's handler wrote down with the contact history that
 * is due. A test acts on a contact by moving, scaling, hiding or destroying one of the two
 * objects, and then lets steps pass so that the volume can notice. The letters carry both the
 * order and the number of the reports, so a missing, doubled or late report changes the string.
 */
#include "platform/physics/TriggerVolume.h"
#include "platform/scene/Stage.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

constexpr TriggerLayers kWatched = 1;
constexpr TriggerLayers kIgnored = 2;

/// Writes what its volume reports as letters: Enter, stay, eXit.
class Probe : public Component {
public:
    explicit Probe(TriggerShape shape, bool moves) {
        volume.Start({shape, kWatched, moves}, [this](TriggerEvent event, TriggerBody&) {
            // The event's value is the index: 0 writes E, 1 writes s and 2 writes X, so these
            // letters depend on the order of the enum.
            heard += "EsX"[static_cast<int>(event)];
            // Runs after the letter is written, so the report is on record even when this throws.
            if (then) then();
        });
    }

    TriggerVolume volume{this};
    std::string heard;
    std::function<void()> then;
};

class TriggerVolumeTest : public EngineTest {
protected:
    static SceneObject ObjectAt(Vec2 position) {
        const auto object = SceneObject::Create("object", Stage::Instance().World());
        object.SetPosition(position);
        return object;
    }

    static SceneObject BodyAt(Vec2 position, TriggerLayers layers = kWatched) {
        // The radius of 0.5 adds to the reach of every volume: a circle of 3 touches a body up to
        // 3.5 away.
        return ObjectAt(position).AddComponent<TriggerBody>(0.5F, layers).Object();
    }

    static Probe& VolumeAt(Vec2 position, TriggerShape shape = TriggerShape::Circle(3), bool moves = false) {
        return ObjectAt(position).AddComponent<Probe>(shape, moves);
    }

    // Advance works in slices of 0.02 s, so Steps(3) is three slices, or 0.06 s.
    void Steps(int count) { Advance(count * 0.02); }
};

TEST_F(TriggerVolumeTest, EntersAroundAStandingBodyStaysAtRestAndExits) {
    const auto body = BodyAt({1, 1});
    // It lies at the volume's centre but on another layer. If it were heard, extra letters would
    // show up in the string.
    BodyAt({0, 0}, kIgnored);
    Steps(5);
    auto& probe = VolumeAt({0, 0});
    Steps(3);
    body.SetPosition({500, -500});
    Steps(3);
    // The first three steps give E, s and s. After the jump the next step gives X, and the last
    // two give nothing.
    EXPECT_EQ(probe.heard, "EssX");
}

TEST_F(TriggerVolumeTest, TouchesUpToTheEdgeOfEachShapeWhateverTheCameraAndTheGrid) {
    struct Case {
        TriggerShape shape;
        Vec2 offset;
        bool touches;
    };
    const auto box = TriggerShape::Box(8, 4);
    // The box reaches 4 and 2 from its centre. A body 0.25 beyond the corner on both axes is 0.35
    // away and touches; at 0.4 on both it is 0.57 away and does not. The body at {3, 3} is 4.24
    // from the circle's centre, so a mere test of the bounding square would wrongly accept it.
    const Case cases[] = {
        {TriggerShape::Circle(3), {3.5F, 0}, true},
        {TriggerShape::Circle(3), {-3.51F, 0}, false},
        {TriggerShape::Circle(3), {3, 3}, false},
        {TriggerShape::Circle(5000), {0, -4999}, true},
        {box, {4.25F, 2.25F}, true},
        {box, {-4.5F, 0}, true},
        {box, {0, 2.6F}, false},
        {box, {4.4F, -2.4F}, false},
    };
    Stage::Instance().World().SetScale(17.3F);
    for (const Vec2 centre : {Vec2{0, 0}, Vec2{31, -33}, Vec2{-1000, 1000}}) {
        for (const auto& [shape, offset, touches] : cases) {
            const auto body = BodyAt(centre + offset);
            auto& probe = VolumeAt(centre, shape);
            Steps(1);
            EXPECT_EQ(probe.heard, touches ? "E" : "") << offset.x << ", " << offset.y << " at " << centre.x;
            // The old probes stay, so the body has to go: otherwise the next probe at this centre
            // would hear it as well.
            body.Destroy();
        }
    }
}

TEST_F(TriggerVolumeTest, AMovingVolumeFollowsItsObjectsPositionAndScale) {
    BodyAt({100, 0});
    auto& probe = VolumeAt({0, 0}, TriggerShape::Circle(1), true);
    Steps(1);
    // The radius grows from 1 to 100, which with the body's 0.5 reaches the body at 100. One unit
    // to the left the distance is 101, and the contact ends.
    probe.Object().SetScale(100);
    Steps(1);
    probe.Object().SetPosition({-1, 0});
    Steps(1);
    EXPECT_EQ(probe.heard, "EX");
}

TEST_F(TriggerVolumeTest, HidingEitherSideEndsTheContactWithoutAnExit) {
    const auto body = BodyAt({0, 0});
    auto& probe = VolumeAt({0, 0});
    for (const SceneObject& side : {body, probe.Object()}) {
        Steps(1);
        side.SetActive(false);
        Steps(2);
        side.SetActive(true);
    }
    Steps(1);
    // One E for each round of the loop and one after it: a side that is shown again counts as a
    // new contact.
    EXPECT_EQ(probe.heard, "EEE");
}

TEST_F(TriggerVolumeTest, AHandlerMayDestroyAnythingOrFailAndTheClockThenRests) {
    const auto idle = Clock::Instance().PendingJobs();
    const auto body = BodyAt({0, 0});
    std::string calls;
    std::array<Probe*, 5> probes{};
    for (auto& probe : probes) probe = &VolumeAt({0, 0});
    probes[0]->then = [&] {
        probes[0]->volume.Stop();
        probes[1]->Object().Destroy();
        // These volumes start in the middle of a report. The body is gone before they could hear
        // it, so "new" must not appear.
        for (int i = 0; i < 100; ++i) VolumeAt({0, 0}).then = [&] { calls += "new"; };
        calls += '0';
    };
    probes[1]->then = [&] { calls += '1'; };
    probes[2]->then = [] { throw std::runtime_error("a broken handler"); };
    probes[3]->then = [&] {
        body.Destroy();
        calls += '3';
    };
    probes[4]->then = [&] { calls += '4'; };
    Steps(3);
    // Probe 1 is destroyed by probe 0, probe 2 throws, and probe 4 finds no body after probe 3.
    // Only 0 and 3 are left to write.
    EXPECT_EQ(calls, "03");
    EXPECT_EQ(log.Lines("a broken handler").size(), 1U);
    EXPECT_EQ(Clock::Instance().PendingJobs(), idle);
}

}  // namespace
}  // namespace skirmish

/*
 * Sends touches, mouse input and wheel turns through the stage's window and checks which gestures
 * come out. SetUp puts a few controls on the canvas and records taps, long presses, pans and
 * pinches in the fixture's fields, which the tests then compare. Input is in window pixels and
 * results are in canvas units, so an expected distance is twice the one moved.
 */
#include <QQmlComponent>
#include <QTest>

#include "platform/input/Gestures.h"
#include "platform/scene/Stage.h"
#include "support/AppTest.h"

namespace skirmish {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The window is half the size of the canvas. Controls lie along its top edge.
constexpr auto kDisplay = R"(
import QtQuick
import QtQuick.Templates as T
Item {
    anchors.fill: parent
    T.Button { objectName: "Button"; width: 200; height: 200 }
    T.Button { objectName: "Disabled"; x: 200; width: 200; height: 200; enabled: false }
    MouseArea { objectName: "Area"; x: 400; width: 200; height: 200 }
    MultiPointTouchArea {
        readonly property bool pressed: finger.pressed
        objectName: "Stick"; x: 600; width: 200; height: 200
        maximumTouchPoints: 1
        touchPoints: TouchPoint { id: finger }
    }
    Text { anchors.fill: parent; text: "A label hides nothing" }
})";

class GesturesTest : public EngineTest {
protected:
    void SetUp() override {
        QQmlComponent display(&Stage::Instance().Qml());
        display.setData(kDisplay, {});
        // The root fills its parent, so it has no size until it is on the canvas.
        SceneObject(qobject_cast<QQuickItem*>(display.create())).SetParent(Stage::Instance().Canvas());

        auto& gestures = Gestures::Instance();
        gestures.OnTap.Add(&listener, [this](const Gesture& tap) { taps.push_back(tap.focus); });
        // Each multiplier is relative to the event before, so their product, starting from 1, is
        // the whole zoom.
        gestures.OnPinch.Add(&listener, [this](const Gesture& pinch) { zoom *= pinch.multiplier; });
        gestures.OnLongPress.Add(&listener, [this](const Gesture& press) { presses.push_back(press.state); });
        gestures.OnPan.Add(&listener, [this](const Gesture& pan) {
            panned += pan.delta;
            velocity = pan.velocity;
        });
    }

    void Wheel(QPoint point) {
        QWheelEvent turn(point, point, {}, {0, 120}, {}, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(&Window(), &turn);
    }

    static QQuickWindow& Window() { return Stage::Instance().Window(); }

    Owner listener;
    std::vector<QPointF> taps;
    std::vector<GestureState> presses;
    QPointF panned;
    QPointF velocity;
    float zoom = 1;
};

TEST_F(GesturesTest, AShortTouchIsATapAndALongOneIsNot) {
    TouchDown({400, 300});
    // Three pixels of movement still make a tap, placed where the finger ended: 403 * 2 = 806.
    TouchMove({403, 300});
    TouchUp();
    Advance(1);
    EXPECT_THAT(taps, ElementsAre(QPointF(806, 600)));
    EXPECT_THAT(presses, IsEmpty());

    TouchDown({400, 300});
    Advance(0.6);
    TouchUp();
    EXPECT_EQ(taps.size(), 1U);
    EXPECT_THAT(presses, ElementsAre(GestureState::Began));
    EXPECT_EQ(panned, QPointF());
}

TEST_F(GesturesTest, AFlickHasAVelocityAndADragThatStoppedHasNone) {
    for (const double pause : {0.0, 0.3}) {
        panned = {};
        TouchDown({400, 300});
        for (int step = 1; step <= 10; ++step) {
            Advance(0.02);
            TouchMove({400 + 10 * step, 300});
        }
        Advance(pause);
        TouchUp();
        EXPECT_EQ(panned, QPointF(200, 0));
        // Ten steps of 10 pixels in 0.2 s make 500 pixels, or 1000 canvas units, a second.
        // velocity keeps this from the first pass, so the 0 after the pause must be reported anew.
        EXPECT_NEAR(velocity.x(), pause > 0 ? 0 : 1000, 1);
    }
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(GesturesTest, TwoFingersPinchAndComeAndGoWithoutAJump) {
    TouchDown({400, 300}, 0);
    TouchDown({500, 300}, 1);
    TouchMove({550, 300}, 1);  // past the threshold
    TouchMove({700, 300}, 1);
    // Zoom counts from the gap at the threshold, 300 / 150 = 2. Panning counts from the first
    // touch: the midpoint goes from 450 to 550, which is 200 on the canvas.
    EXPECT_FLOAT_EQ(zoom, 2);
    EXPECT_EQ(panned, QPointF(200, 0));

    // The centre now jumps from 550 to 400, which must not pan; the 10 pixels moved after it add
    // 20.
    TouchUp(1);
    TouchMove({400, 310}, 0);
    TouchUp(0);
    EXPECT_EQ(panned, QPointF(200, 20));
    EXPECT_THAT(taps, IsEmpty());
}

TEST_F(GesturesTest, ACancelledTouchIsNoTapAndLeavesNoFingerBehind) {
    TouchDown({400, 300}, 0);
    CancelTouches();
    EXPECT_THAT(taps, IsEmpty());
    // If finger 0 had stayed behind, this one would count as a second finger and give no tap.
    TouchDown({500, 300}, 1);
    TouchUp(1);
    EXPECT_THAT(taps, ElementsAre(QPointF(1000, 600)));
}

TEST_F(GesturesTest, TheMouseDragsAndItsWheelZooms) {
    QTest::mousePress(&Window(), Qt::LeftButton, {}, {400, 300});
    QTest::mouseMove(&Window(), {400, 350});
    QTest::mouseRelease(&Window(), Qt::LeftButton, {}, {400, 350});
    EXPECT_EQ(panned, QPointF(0, 100));
    Wheel({400, 300});
    EXPECT_GT(zoom, 1);
}

TEST_F(GesturesTest, NothingFiresThroughAControl) {
    for (const char* name : {"Button", "Disabled", "Area", "Stick"}) {
        const QPoint point = PointOf(Find(name));
        Click(name);
        Wheel(point);
        TouchDown(point);
        Advance(0.6);
        // A touch that began on a control stays off the map even when dragged out over it.
        TouchMove({400, 300});
        TouchUp();
        EXPECT_TRUE(taps.empty() && presses.empty() && panned.isNull() && zoom == 1) << name;
    }
}

TEST_F(GesturesTest, AFingerOnAControlAndOneOnTheMapLeaveEachOtherAlone) {
    for (const char* name : {"Button", "Stick"}) {
        for (const bool mapFirst : {false, true}) {
            SCOPED_TRACE(fmt::format("{} {}", name, mapFirst));
            panned = {};
            const SceneObject control = Find(name);
            if (mapFirst) TouchDown({400, 300}, 1);
            TouchDown(PointOf(control), 0);
            if (!mapFirst) TouchDown({400, 300}, 1);

            TouchMove({500, 300}, 1);
            EXPECT_TRUE(control.Get("pressed").toBool());
            TouchUp(0);
            EXPECT_FALSE(control.Get("pressed").toBool());
            // Lifting the control's finger must not end the drag: 200 pixels in all give 400. A
            // zoom of 1 shows that the two fingers were not taken for a pinch.
            TouchMove({600, 300}, 1);
            TouchUp(1);
            EXPECT_EQ(panned, QPointF(400, 0));
            EXPECT_EQ(zoom, 1);
        }
    }
}

}  // namespace
}  // namespace skirmish

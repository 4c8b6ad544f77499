#pragma once

#include <QPointF>
#include <deque>
#include <map>

#include "platform/core/Multicast.h"
#include "platform/core/Timer.h"
#include "platform/scene/Component.h"

namespace skirmish {

enum class GestureState { Began, Executing, Ended };

/// One step of a gesture, in canvas units.
struct Gesture {
    GestureState state = GestureState::Ended;
    QPointF focus;
    QPointF delta{};       ///< pan: the move since the last step
    QPointF velocity{};    ///< pan, when it ends: per second
    float multiplier = 1;  ///< pinch: the fingers' distance over their distance at the last step
};

/// Recognises gestures on the map, which is wherever no control covers it.
///
/// Only fingers that go down on the map count, so a thumb on the joystick or a button plays no part. The mouse is one
/// more finger and its wheel is a pinch. Pan and pinch run together.
class Gestures : public Component {
public:
    static Gestures& Instance();

    Multicast<const Gesture&> OnTap;
    Multicast<const Gesture&> OnPan;
    Multicast<const Gesture&> OnPinch;
    /// Always begins. It goes on, in place of a pan, only when a listener answers with HoldLongPress.
    Multicast<const Gesture&> OnLongPress;

    void HoldLongPress() { mode = Mode::LongPress; }

    // What the input surface reports.
    void Press(int finger, QPointF point);
    void Move(const std::map<int, QPointF>& moved);
    void Release(int finger);
    void Cancel();
    void Wheel(QPointF point, float notches) const;

private:
    enum class Mode { Idle, MaybeTap, Resting, Pan, LongPress };

    struct Sample {
        double time;
        QPointF focus;
    };

    void BeginLongPress();
    void StepPan();
    void StepPinch();
    void EndPinch();
    void Rebase();
    QPointF Focus() const;
    qreal Spread() const;
    QPointF Velocity() const;

    std::map<int, QPointF> fingers;
    Mode mode = Mode::Idle;
    bool pinching = false;
    QPointF lastFocus;
    qreal lastSpread = 0;
    std::deque<Sample> trail;
    Timer longPress{this};
};

}  // namespace skirmish

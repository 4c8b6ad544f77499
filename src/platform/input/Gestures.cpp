/*
 * Tells taps, long presses, pans and pinches apart by the fingers that GestureSurface reports. One
 * mode holds what the touch has become, from a possible tap onwards, and `pinching` runs beside
 * it. Steps are measured from `lastFocus` and `lastSpread`, which Rebase resets whenever the set
 * of fingers changes. The mode returns to Idle only when the last finger lifts, and that is when a
 * tap or the end of a pan goes out.
 */
#include "platform/input/Gestures.h"

#include <QLineF>

#include "platform/input/GestureSurface.h"

namespace skirmish {
namespace {

// How far fingers may stray before it means something, in canvas units. A phone shows about 400 to the inch.
constexpr qreal kPanThreshold = 24;
constexpr qreal kPinchThreshold = 60;

constexpr double kLongPressSeconds = 0.5;
constexpr double kFlickSeconds = 0.1;  // the end of a pan that gives its velocity
constexpr float kZoomPerNotch = 1.12F;

Weak<Gestures> current;

}  // namespace

Gestures& Gestures::Instance() {
    if (!current) current = &GestureSurface::Install();
    return *current.Get();
}

void Gestures::Press(int finger, QPointF point) {
    // A finger added during a held long press is not recorded, so it cannot shift the focus, and
    // its release is ignored too.
    if (mode == Mode::LongPress) return;
    fingers[finger] = point;
    if (mode == Mode::Idle) {
        mode = Mode::MaybeTap;
        longPress.Once(kLongPressSeconds, [this] { BeginLongPress(); });
    } else if (mode == Mode::MaybeTap) {
        // A second finger rules out a tap. The timer may still fire, but BeginLongPress checks the
        // mode.
        mode = Mode::Resting;
    }
    Rebase();
}

void Gestures::Move(const std::map<int, QPointF>& moved) {
    bool any = false;
    for (auto& [finger, point] : fingers) {
        if (!moved.contains(finger)) continue;
        point = moved.at(finger);
        any = true;
    }
    // Past this point at least one finger is down, which Focus needs.
    if (!any) return;
    if (mode == Mode::LongPress) return OnLongPress({GestureState::Executing, Focus()});
    StepPinch();
    StepPan();
}

void Gestures::Release(int finger) {
    if (!fingers.contains(finger)) return;
    // Taken before the finger is erased, since Focus divides by the number of fingers.
    const Gesture end{.focus = Focus(), .velocity = Velocity()};
    fingers.erase(finger);
    if (fingers.size() < 2) EndPinch();
    if (!fingers.empty()) return Rebase();

    const Mode ended = std::exchange(mode, Mode::Idle);
    longPress.Stop();
    // Resting ends in silence: it is left by a long press that nobody held, or by several fingers
    // that never panned.
    if (ended == Mode::MaybeTap) OnTap(end);
    if (ended == Mode::Pan) OnPan(end);
    if (ended == Mode::LongPress) OnLongPress(end);
}

void Gestures::Cancel() {
    // Keeps the releases below from reporting a tap. A pan still ends, and with the trail emptied
    // its velocity is zero.
    if (mode == Mode::MaybeTap) mode = Mode::Resting;
    trail.clear();
    while (!fingers.empty()) Release(fingers.begin()->first);
}

void Gestures::Wheel(QPointF point, float notches) const {
    // The clamp keeps one event between about 0.71 and 1.40 times. A wheel step is sent as
    // Executing alone, with no Began or Ended around it.
    const float multiplier = std::pow(kZoomPerNotch, std::clamp(notches, -3.0F, 3.0F));
    OnPinch({.state = GestureState::Executing, .focus = point, .multiplier = multiplier});
}

void Gestures::BeginLongPress() {
    if (mode != Mode::MaybeTap) return;
    // Set before the listeners run, because HoldLongPress changes the mode from inside this call
    // and must not be overwritten.
    mode = Mode::Resting;
    OnLongPress({GestureState::Began, Focus()});
}

void Gestures::StepPan() {
    const QPointF focus = Focus();
    // The threshold counts from where the touch last settled, and the distance is not lost: moves
    // to 10 and then 25 units send nothing, then Began and a delta of 25.
    if (mode != Mode::Pan && QLineF(lastFocus, focus).length() < kPanThreshold) return;

    const double now = Clock::Instance().Now();
    // The sample just added is never older than the window, so the trimming below stops before the
    // trail is empty.
    trail.push_back({now, focus});
    while (trail.front().time < now - kFlickSeconds) trail.pop_front();

    const QPointF delta = focus - std::exchange(lastFocus, focus);
    if (std::exchange(mode, Mode::Pan) != Mode::Pan) OnPan({GestureState::Began, focus});
    OnPan({GestureState::Executing, focus, delta});
}

void Gestures::StepPinch() {
    const qreal spread = Spread();
    if (spread <= 0 || (!pinching && std::abs(spread - lastSpread) < kPinchThreshold)) return;

    // The step that crosses the threshold sends Began without zooming, and the next one is
    // measured from there: 200 to 260 begins, then 260 to 286 gives 1.1.
    const qreal before = std::exchange(lastSpread, spread);
    if (!std::exchange(pinching, true)) return OnPinch({GestureState::Began, Focus()});
    if (before <= 0) return;
    OnPinch({.state = GestureState::Executing, .focus = Focus(), .multiplier = static_cast<float>(spread / before)});
}

void Gestures::EndPinch() {
    // Release has already erased the finger and perhaps none is left, hence `lastFocus` and not
    // Focus.
    if (std::exchange(pinching, false)) OnPinch({GestureState::Ended, lastFocus});
}

// A finger that comes or goes moves the focus, which must not read as a move of the hand.
void Gestures::Rebase() {
    lastFocus = Focus();
    lastSpread = Spread();
    trail.clear();
}

QPointF Gestures::Focus() const {
    QPointF sum;
    for (const auto& [finger, point] : fingers) sum += point;
    return sum / static_cast<qreal>(fingers.size());
}

qreal Gestures::Spread() const {
    // Measures between the lowest and highest finger numbers; those in between move the focus but
    // not the spread.
    return fingers.size() < 2 ? 0 : QLineF(fingers.begin()->second, fingers.rbegin()->second).length();
}

QPointF Gestures::Velocity() const {
    // A hand that stops for longer than the window before it lifts gives no flick.
    if (trail.empty() || trail.back().time < Clock::Instance().Now() - kFlickSeconds) return {};
    // At least a frame, since events can arrive in a bunch.
    const double span = std::max<double>(trail.back().time - trail.front().time, Clock::kFixedStep);
    return (trail.back().focus - trail.front().focus) / span;
}

}  // namespace skirmish

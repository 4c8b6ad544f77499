#pragma once

#include <QEventPoint>
#include <QImage>
#include <QTemporaryDir>
#include <functional>
#include <optional>

#include "platform/Engine.h"
#include "platform/controls/Controls.h"
#include "platform/core/Task.h"
#include "support/FakeCamera.h"
#include "support/FakeCentral.h"
#include "support/FakeHostActivity.h"
#include "support/FakeSoundOutput.h"
#include "support/LogCapture.h"
#include "venue/Venue.h"

namespace skirmish {

/// The real app in a window, with a temporary data folder, fake devices and the hand-driven clock, against the
/// stand-in venue in the same process.
///
/// Controls are named by path. The first name may lie at any depth, and a shown match wins over a hidden one, so
/// "LoginForm/Login" is enough. Input goes through the window as real events: what is covered is not hit.
/// Whatever cannot be done throws.
class Harness {
public:
    using Condition = std::function<bool()>;

    explicit Harness(QSize windowSize = {960, 540});
    ~Harness();
    Q_DISABLE_COPY_MOVE(Harness)

    /// Runs the launch, up to the login scene.
    void Launch();
    /// Ends the app and makes a new engine on the same data folder, ready for Launch.
    void Restart();

    // Short ways to a state, for tests and gallery entries that are about what comes after. Each takes the steps
    // before it, if they have not been taken.

    /// Signs the seeded player in, to the lobby.
    void SignIn();
    /// Finds `gear`, connects to it and waits until it is heard.
    void ConnectGear();
    /// Into the pre-game lobby of the room of that type, in no team yet.
    void EnterRoom(GAME_TYPE type);
    /// Starts a match and joins it. The player is not in play yet, and no time has passed since the join.
    venue::Match& JoinMatch(GAME_TYPE type, int team = 1);
    /// As JoinMatch, then on until the player is alive, the gear is set up and no overlay is in the way.
    venue::Match& StartMatch(GAME_TYPE type, int team = 1);
    /// Puts the local avatar there at once, and lets the trigger volumes notice.
    void PlacePlayer(Vec2 position);

    // Time

    /// Handles the events and timers that are due now, and all traffic with the venue that follows from them, apart
    /// from downloads and held replies. No time passes. Advance and every input end with it.
    void Settle();
    void Advance(double seconds);
    /// Waits for something from outside the clock, such as a socket. No time passes.
    void WaitUntil(const Condition& condition);
    /// Advances step by step until the condition holds, for at most `seconds`.
    void AdvanceUntil(const Condition& condition, double seconds = 30);

    /// Waits for a task as WaitUntil does, and gives its result or throws its failure.
    template <class T>
    T Await(Task<T> task) {
        WaitUntil([&] { return task.IsDone(); });
        return task.await_resume();
    }

    // Reading

    std::vector<SceneObject> FindAllShown(std::string_view path) const;
    SceneObject TryFind(std::string_view path) const;
    SceneObject Find(std::string_view path) const;
    bool IsShown(std::string_view path) const { return TryFind(path).IsShown(); }
    std::string TextOf(std::string_view path) const { return Label(Find(path)).Text(); }
    /// The name of the current scene; empty during a switch.
    std::string Scene() const;
    /// The text of the open tip; empty when none is open.
    std::string TipText() const;
    QImage Screenshot();

    // Input

    void Click(const SceneObject& control);
    void Click(std::string_view path) { Click(Find(path)); }
    /// Replaces the text of an input field by typing.
    void Type(std::string_view path, std::string_view text);
    void PressKey(Qt::Key key);
    /// Presses the open tip's button with that caption.
    void AnswerTip(std::string_view caption = "确定");

    /// The window point at the centre of a shown control, after scrolling it into view.
    QPoint PointOf(const SceneObject& control);
    /// Fingers are numbered by the caller, and stay down until they are lifted.
    void TouchDown(QPoint point, int finger = 0);
    void TouchMove(QPoint point, int finger = 0);
    void TouchUp(int finger = 0);
    /// The system takes all fingers away, as for an incoming call.
    void CancelTouches();

    std::string DataDir() const { return dataDir.path().toStdString(); }

    LogCapture log;
    /// What the key store holds. It outlasts a Restart.
    std::map<std::string, std::string> secrets;
    venue::StandInGear gear;
    FakeCentral* central = nullptr;
    FakeCamera* camera = nullptr;
    venue::Venue venue;
    FakeSoundOutput* sound = nullptr;
    FakeHostActivity* host = nullptr;
    /// Turn it off to step the pump yourself, or to talk to a server other than the venue.
    bool settlesNetwork = true;

private:
    void StartEngine();
    void Layout();
    bool IsNetworkQuiet();
    void Touch(int finger, QEventPoint::State state, QPoint point);

    QSize windowSize;
    bool linkedToVenue = false;
    QTemporaryDir dataDir;
    std::optional<Engine> engine;
    std::map<int, QPoint> fingers;
};

}  // namespace skirmish

/*
 * Hosts the engine with a clock that moves only on request, and acts on it from outside through
 * its window. Settle is the centre of it all: Advance settles around each slice of time, the
 * waiting methods settle between two looks at their condition, and every input ends by settling,
 * so a test always reads a state at rest. Lookups walk the item tree anew each time and keep
 * nothing. StartEngine puts the fakes and the venue's configuration in place, which has to happen
 * before Launch, and Restart goes through it again.
 */
#include "support/Harness.h"

#include <fmt/format.h>

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QTest>
#include <QThread>

#include "framework/launch/AppConfig.h"
#include "framework/launch/GameLaunch.h"
#include "framework/scenes/GameSceneManager.h"
#include "map/DownloadManager.h"
#include "net/NetManager.h"
#include "net/socket/NetworkClient.h"
#include "net/web/HttpManager.h"
#include "platform/core/Devices.h"
#include "platform/core/Text.h"
#include "platform/scene/Stage.h"
#include "support/FakeKeyStore.h"
#include "support/FakeLocation.h"
#include "support/FakeWebBrowser.h"

namespace skirmish {
namespace {

/// Only there to end a test that would hang.
constexpr std::chrono::seconds kPatience(30);

// Asked for at each use, because Restart replaces the engine and a kept reference could belong to
// the old one.
QQuickWindow& Window() { return Stage::Instance().Window(); }

QPointingDevice* TouchScreen() {
    // One device serves the whole process, however many harnesses it creates.
    static QPointingDevice* const screen = QTest::createTouchDevice();
    return screen;
}

// Lists a parent before its children and searches on below a match, so the first entry is the
// first in tree order.
void CollectNamed(QQuickItem* item, const QString& name, std::vector<SceneObject>& named) {
    if (item->objectName() == name) named.emplace_back(item);
    const auto children = item->childItems();
    for (auto* child : children) CollectNamed(child, name, named);
}

std::vector<SceneObject> Matches(std::string_view path) {
    // TryFind gives only the first child of a name, and a list has many.
    const auto slash = path.find('/');
    std::vector<SceneObject> matches;
    CollectNamed(Stage::Instance().Canvas().Item(), ToQt(path.substr(0, slash)), matches);
    if (slash != std::string_view::npos) {
        // A candidate without the rest of the path turns into an empty object, which is erased
        // below. With two lists of which one has the row, one match remains.
        for (auto& match : matches) match = match.TryFind(path.substr(slash + 1));
    }
    std::erase_if(matches, std::logical_not());
    return matches;
}

// With a null `in` the result is in scene coordinates, which PointOf uses as window coordinates.
QPointF Centre(const QQuickItem* item, const QQuickItem* in) {
    return item->mapToItem(in, QPointF(item->width(), item->height()) / 2);
}

void ScrollIntoView(const QQuickItem* item) {
    for (auto* view = item->parentItem(); view; view = view->parentItem()) {
        if (!view->inherits("QQuickFlickable")) continue;
        const qreal y = Centre(item, view).y();
        // Brings the centre to the middle of the view. In a view 200 high, a centre at 350 adds
        // 350 - 100 = 250 to contentY and ends up at 100. The loop then goes on to the views
        // further out.
        if (y < 0 || y > view->height())
            view->setProperty("contentY", view->property("contentY").toReal() + y - view->height() / 2);
    }
}

}  // namespace

Harness::Harness(QSize windowSize) : windowSize(windowSize) {
    venue.game.options.shootAtGear = [this](int zone, int shooter) { gear.BeHit(zone, shooter); };
    StartEngine();
}

// Resets the game while the engine still exists, since the members are destroyed only after this
// body. Restart keeps the same order.
Harness::~Harness() { venue.game.Reset(); }

void Harness::StartEngine() {
    engine.emplace(Engine::Options{Engine::DefaultPackageDir(), DataDir(), Clock::Mode::ByHand, windowSize});
    // A restart makes new fakes and updates these pointers, so a test must not hold on to an old
    // one. The secrets, the gear and the data folder carry over.
    sound = &Devices::Install<SoundOutput, FakeSoundOutput>();
    host = &Devices::Install<HostActivity, FakeHostActivity>();
    Devices::Install<KeyStore, FakeKeyStore>(secrets);
    camera = &Devices::Install<CameraCapture, FakeCamera>();
    central = &Devices::Install<BleCentral, FakeCentral>(gear);
    ApplyConfig(venue.ClientConfig());
    Devices::Install<LocationService, FakeLocation>();
    Devices::Install<WebBrowser, FakeWebBrowser>();
    Window().show();
    if (!QTest::qWaitForWindowExposed(&Window())) throw std::runtime_error("the window did not open");
    Window().requestActivate();
}

void Harness::Launch() {
    Await(GameLaunch::Start());
    // A launch can finish its task and still have failed on screen, so the displayed text becomes
    // the exception.
    if (IsShown("FatalError")) throw std::runtime_error(TextOf("FatalError"));
}

void Harness::Restart() {
    venue.game.Reset();
    engine.reset();
    StartEngine();
}

void Harness::Settle() {
    // Measured in real time, since the game clock stands still in this loop.
    const QDeadlineTimer deadline(kPatience);
    for (;;) {
        Clock::Instance().Settle();
        QCoreApplication::processEvents();
        // processEvents alone does not carry out deleteLater when no event loop is running.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The events just handled may have queued new jobs that are due now.
        Clock::Instance().Settle();
        if (!settlesNetwork || IsNetworkQuiet()) return;
        if (deadline.hasExpired()) throw std::runtime_error("the network does not come to rest");
        QThread::usleep(50);
    }
}

bool Harness::IsNetworkQuiet() {
    // Held replies do not arrive by themselves, so only requests beyond them count as traffic:
    // three in flight with two held means one to wait for.
    if (HttpManager::Instance().RequestsInFlight() > venue.web.HeldCount()) return false;

    NetworkClient* client = NetManager::Instance().Client();
    if (!client) {
        // The last messages of a closed link arrive before its end does.
        linkedToVenue &= venue.game.LinkCount() > 0;
        return !linkedToVenue;
    }
    // A closed client has no more traffic to wait for, whatever the counters say.
    if (client->State() == ProtocolState::closed) return true;
    const auto seen = client->GetStatistics();
    const auto served = venue.game.NewestTraffic();
    linkedToVenue = true;
    // Both ends must agree on what has passed. If the client has sent 120 and the venue has taken
    // in 100, the rest is still on its way.
    if (client->State() == ProtocolState::working && venue.game.LinkCount() > 0 && seen.waiting == 0 &&
        seen.dataSent == served.in && seen.dataReceived == served.out) {
        return true;
    }
    // Moves the client along, so that the next round of Settle can find the counters closer
    // together.
    client->Pump();
    return false;
}

void Harness::Advance(double seconds) {
    constexpr double kStep = 0.02;
    Settle();
    // A time of 0.05 s gives slices of 0.02, 0.02 and 0.01. The small limit keeps the rounding
    // left over from the subtractions from adding one more slice.
    for (double left = seconds; left > 1e-7; left -= kStep) {
        Clock::Instance().Advance(std::min(left, kStep));
        Settle();
    }
}

void Harness::WaitUntil(const Condition& condition) {
    const QDeadlineTimer deadline(kPatience);
    for (Settle(); !condition(); Settle()) {
        if (deadline.hasExpired()) throw std::runtime_error("waited in vain");
        QThread::usleep(200);
    }
}

void Harness::AdvanceUntil(const Condition& condition, double seconds) {
    const double end = Clock::Instance().Now() + seconds;
    // The venue's picture takes real time, which must not count against the limit.
    const auto hasPicture = [this] {
        // A held reply also ends the wait: the download behind it could not finish, and WaitUntil
        // would run into its deadline.
        return !settlesNetwork || venue.web.HeldCount() > 0 || !DownloadManager::Instance().IsBusy();
    };
    for (WaitUntil(hasPicture); !condition();) {
        // The limit counts game time and is checked after the condition, so a condition that comes
        // true on the last step still passes.
        if (Clock::Instance().Now() >= end) throw std::runtime_error(fmt::format("not so after {} s", seconds));
        Advance(Clock::kFixedStep);
        if (!hasPicture()) WaitUntil(hasPicture);
    }
}

std::vector<SceneObject> Harness::FindAllShown(std::string_view path) const {
    auto matches = Matches(path);
    std::erase_if(matches, [](const SceneObject& match) { return !match.IsShown(); });
    return matches;
}

SceneObject Harness::TryFind(std::string_view path) const {
    const auto matches = Matches(path);
    const auto shown = std::ranges::find_if(matches, &SceneObject::IsShown);
    // A shown match wins, then the first hidden one. Without a match the object is empty, which
    // Find turns into an exception.
    return shown != matches.end() ? *shown : matches.empty() ? SceneObject() : matches.front();
}

SceneObject Harness::Find(std::string_view path) const {
    auto found = TryFind(path);
    if (!found) throw std::runtime_error(fmt::format("there is no \"{}\"", path));
    return found;
}

std::string Harness::Scene() const {
    const auto& scenes = GameSceneManager::Instance();
    return scenes.CurrentScene() && !scenes.IsSwitching() ? scenes.CurrentScene()->name : std::string();
}

std::string Harness::TipText() const {
    return IsShown("UINoticeTip/ContentRoot") ? TextOf("UINoticeTip/ContentRoot/NoticeInfo") : std::string();
}

QImage Harness::Screenshot() {
    Layout();
    return Window().grabWindow();
}

void Harness::Layout() {
    Settle();
    // Qt lays out just before it draws.
    QEvent draw(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&Window(), &draw);
}

QPoint Harness::PointOf(const SceneObject& control) {
    // The layout must be current before the positions are read, and the centre is taken only after
    // scrolling, which moves the control.
    Layout();
    if (!control.IsShown()) throw std::runtime_error(fmt::format("\"{}\" is not shown", control.Name()));
    ScrollIntoView(control.Item());
    return Centre(control.Item(), nullptr).toPoint();
}

void Harness::Click(const SceneObject& control) {
    QTest::mouseClick(&Window(), Qt::LeftButton, {}, PointOf(control));
    Settle();
}

void Harness::Type(std::string_view path, std::string_view text) {
    Click(path);
    // Selects and deletes the old text first, so an empty `text` leaves the field empty.
    QTest::keyClick(&Window(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&Window(), Qt::Key_Backspace);
    for (const QChar character : ToQt(text))
        QTest::sendKeyEvent(QTest::Click, &Window(), Qt::Key_unknown, QString(character), {});
    Settle();
}

void Harness::PressKey(Qt::Key key) {
    QTest::keyClick(&Window(), key);
    Settle();
}

void Harness::AnswerTip(std::string_view caption) {
    for (const char* place : {"ButtonOne", "ButtonTwo", "ButtonThree"}) {
        const Button button(Find(fmt::format("UINoticeTip/ContentRoot/{}/Button", place)));
        // A hidden button does not count even if its caption fits.
        if (button.IsShown() && button.Text() == caption) return Click(button);
    }
    throw std::runtime_error(fmt::format("no tip offers \"{}\"", caption));
}

void Harness::TouchDown(QPoint point, int finger) { Touch(finger, QEventPoint::Pressed, point); }
void Harness::TouchMove(QPoint point, int finger) { Touch(finger, QEventPoint::Updated, point); }
// The finger is lifted where it last was. `at` throws if it is not down.
void Harness::TouchUp(int finger) { Touch(finger, QEventPoint::Released, fingers.at(finger)); }

void Harness::CancelTouches() {
    // Forgets the fingers first, so a later TouchUp for one of them throws.
    fingers.clear();
    QTouchEvent cancel(QEvent::TouchCancel, TouchScreen());
    QCoreApplication::sendEvent(&Window(), &cancel);
    Settle();
}

void Harness::Touch(int finger, QEventPoint::State state, QPoint point) {
    auto event = QTest::touchEvent(&Window(), TouchScreen(), false);
    // Taken out first so that the loop below does not list this finger twice. A released finger
    // then stays out.
    fingers.erase(finger);
    // A touch event describes all fingers on the screen, so the resting ones are repeated at their
    // last points.
    for (const auto& [other, at] : fingers) event.move(other, at);
    if (state == QEventPoint::Pressed) event.press(finger, point);
    if (state == QEventPoint::Updated) event.move(finger, point);
    if (state == QEventPoint::Released) {
        event.release(finger, point);
    } else {
        fingers[finger] = point;
    }
    event.commit();
    Layout();  // Qt holds moves back until it draws
}

}  // namespace skirmish

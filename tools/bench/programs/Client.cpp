// The client with its real devices, pressing its own buttons: bench-client CONFIG DATA-DIR STEP...
//
// A step is the path of a control to press, or PATH=TEXT to fill in a field. Each waits until its control is shown
// and no spinner is.

#include <QGuiApplication>

#include "framework/launch/AppConfig.h"
#include "framework/launch/GameLaunch.h"
#include "platform/Engine.h"
#include "platform/controls/Controls.h"
#include "platform/core/Timer.h"
#include "platform/scene/Stage.h"

using namespace skirmish;

namespace {

/// Long enough for each screen to be drawn.
constexpr double kPace = 0.2;

SceneObject FindShown(std::string_view path, const SceneObject& below = Stage::Instance().Canvas()) {
    if (auto found = below.TryFind(path); found.IsShown()) return found;
    for (const auto& child : below.Children()) {
        if (auto found = child.IsShown() ? FindShown(path, child) : SceneObject()) return found;
    }
    return {};
}

bool TryStep(const std::string& step) {
    const auto equals = step.find('=');
    const SceneObject control = FindShown(step.substr(0, equals));
    if (!control || FindShown("LoadingPanel")) return false;
    if (equals != std::string::npos) {
        InputField(control).SetText(step.substr(equals + 1));
    } else {
        if (control.Get("checkable").toBool()) Toggle(control).SetOn(true);
        QMetaObject::invokeMethod(control.Item(), "clicked");
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    Engine::Prepare();
    LoadConfigFile(argv[1]);
    std::deque<std::string> steps(argv + 3, argv + argc);

    const QGuiApplication application(argc, argv);
    const Engine engine({.packageDir = Engine::DefaultPackageDir(), .dataDir = argv[2]});
    GameLaunch::Start();
    Stage::Instance().Window().show();

    Timer pace(&Clock::Instance().RunOwner());
    pace.Repeat(kPace, kPace, [&] {
        if (!steps.empty() && TryStep(steps.front())) steps.pop_front();
    });
    return QGuiApplication::exec();
}

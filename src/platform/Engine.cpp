#include "platform/Engine.h"

#include <QCoreApplication>
#include <QDir>

#include "platform/core/Devices.h"
#include "platform/core/EngineLog.h"
#include "platform/core/Text.h"
#include "platform/devices/webview/WebBrowser.h"
#include "platform/scene/Stage.h"
#include "platform/storage/Prefs.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace skirmish {
namespace {
Engine* current = nullptr;
[[maybe_unused]] constexpr int kOwnMappingBytes = 128 * 1024;  // glibc's own first threshold
}  // namespace

void Engine::Prepare() {
#ifdef __GLIBC__
    // glibc raises its threshold for mapping a block of its own each time such a block is freed, and from then on
    // serves pictures, textures and glyph caches from its arenas, where what is freed stays resident. Keeping the
    // first threshold gives each of them back when it goes.
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
#endif
    EngineLog::CaptureQtMessages();
    // Qt's disk caches lie outside the data folder, and the QML one would outlive a swapped bundle.
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    QCoreApplication::setAttribute(Qt::AA_DisableShaderDiskCache);
    QCoreApplication::setApplicationName("skirmish");
    WebBrowser::Prepare();
}

std::string Engine::DefaultPackageDir() {
#ifdef Q_OS_ANDROID
    return "assets:";
#else
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/skirmish").toStdString();
#endif
}

Engine::Engine(Options runOptions) : options(std::move(runOptions)), clock(options.clockMode) {
    current = this;
    QDir().mkpath(ToQt(options.dataDir));
    prefs = std::make_unique<Prefs>(options.dataDir + "/settings.json");
    stage = std::make_unique<Stage>(options.windowSize);
}

Engine::~Engine() {
    clock.SetMode(Clock::Mode::ByHand);
    // Hooks may call any service, even one not made yet, so nothing is freed until all of them have run.
    const SceneObject canvas = stage->Canvas();
    while (!canvas.Children().empty()) canvas.Children().back().Destroy();
    for (const auto& service : services) service->Expire();
    clock.RunOwner().Expire();
    clock.Settle();

    while (!services.empty()) services.pop_back();
    Devices::RemoveAll();
    clock.Settle();
    stage.reset();
    current = nullptr;
}

Engine& Engine::Instance() {
    Q_ASSERT(current);
    return *current;
}

void Engine::Quit() { QCoreApplication::quit(); }

}  // namespace skirmish

// Takes its input as one notification from the gear, in the game scene. Dropping it is fine; crashing, hanging or
// reading astray is not.

#include <sanitizer/lsan_interface.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "battle/PlayerManager.h"
#include "gear/BluetoothManager.h"
#include "platform/core/EngineLog.h"

using namespace skirmish;

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Engine::Prepare();
    EngineLog::SetSink([](LogLevel, const std::string&) {});

    // The application and the engine are never freed, for libFuzzer ends the process in the middle of things.
    const __lsan::ScopedDisabler kept;
    new QGuiApplication(*argc, *argv);
    static const QTemporaryDir dataDir;
    new Engine({Engine::DefaultPackageDir(), dataDir.path().toStdString(), Clock::Mode::ByHand});

    PlayerManager::Instance().isInGameScene = true;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    BluetoothManager::Instance().OnDataReceive("fuzzer", {data, size});
    return 0;
}

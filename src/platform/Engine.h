#pragma once

#include <QSize>
#include <memory>
#include <string>

#include "platform/core/Clock.h"

namespace skirmish {

class Prefs;
class Stage;

/// One run of the engine layer: the clock, the stage, the stored settings, the devices and the services.
/// Destroying it takes all of them down in a safe order, which lets tests start afresh in one process.
class Engine {
public:
    struct Options {
        std::string packageDir;  ///< read-only data that ships with the app
        std::string dataDir;     ///< everything the app writes
        Clock::Mode clockMode = Clock::Mode::RealTime;
        QSize windowSize{1280, 720};
    };

    /// Process-wide set-up. Call it before the application object is made.
    static void Prepare();
    /// Where the packaged data lies on this platform.
    static std::string DefaultPackageDir();

    explicit Engine(Options options);
    ~Engine();
    Q_DISABLE_COPY_MOVE(Engine)

    static Engine& Instance();

    const std::string& PackageDir() const { return options.packageDir; }
    const std::string& DataDir() const { return options.dataDir; }
    Prefs& StoredSettings() { return *prefs; }

    /// Keeps a service for the run. At the end it is expired after the scene, and freed after everything has expired.
    void Keep(std::unique_ptr<Owner> service) { services.push_back(std::move(service)); }

    static void Quit();

private:
    Options options;
    Clock clock;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<Stage> stage;
    std::vector<std::unique_ptr<Owner>> services;
};

}  // namespace skirmish

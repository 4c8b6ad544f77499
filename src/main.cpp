/*
 * Reads the command line and the configuration, then brings up the application object, the engine,
 * the game and the window in that order, and stays in the event loop until the program quits. A
 * bad option or configuration ends it with kUsageError and a message on stderr.
 */
#include <fmt/format.h>

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include "framework/launch/AppConfig.h"
#include "framework/launch/GameLaunch.h"
#include "platform/Engine.h"
#include "platform/core/QuitOnSignal.h"
#include "platform/scene/Stage.h"

using namespace skirmish;

namespace {

constexpr int kUsageError = 2;

}  // namespace

int main(int argc, char** argv) {
    Engine::Prepare();

    // Before the application object, so that a bad configuration is reported even without a display.
    QCommandLineParser parser;
    parser.addOptions({{"config", "", "FILE"}, {"data-dir", "", "DIR"}});
    // Unlike process(), parse() only returns false on an unknown option, which leaves the message
    // and the exit code to this code.
    if (!parser.parse(QStringList(argv, argv + argc)) || !parser.isSet("config")) {
        fmt::print(stderr, "usage: skirmish --config FILE [--data-dir DIR]\n");
        return kUsageError;
    }
    const std::string configFile = parser.value("config").toStdString();
    try {
        LoadConfigFile(configFile);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "skirmish: {}: {}\n", configFile, failure.what());
        return kUsageError;
    }

    const QGuiApplication application(argc, argv);
    QuitOnSignal();
    const QString dataDir = parser.isSet("data-dir")
                                ? parser.value("data-dir")
                                : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // The engine must stay a named local: it then lives through exec() and is destroyed before the
    // application object.
    const Engine engine(
        {.packageDir = Engine::DefaultPackageDir(), .dataDir = QDir(dataDir).absolutePath().toStdString()});
    GameLaunch::Start();
    Stage::Instance().Window().show();
    return QGuiApplication::exec();
}

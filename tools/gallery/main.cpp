// Opens any screen by name, or saves pictures of screens.

#include <fmt/format.h>

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>

#include "gallery/Gallery.h"
#include "platform/core/QuitOnSignal.h"
#include "platform/core/Text.h"

using namespace skirmish;

namespace {

int Open(const std::string& name, QSize size) {
    Harness app(size);
    app.Launch();
    Gallery::All().at(name)(app);
    EngineLog::SetSink({});
    Clock::Instance().SetMode(Clock::Mode::RealTime);
    QuitOnSignal();
    return QGuiApplication::exec();
}

/// Prints where a control lies in the window, for scripts that drive the real program.
int Locate(const std::string& name, QSize size, const std::string& path) {
    Harness app(size);
    app.Launch();
    Gallery::All().at(name)(app);
    const QPoint point = app.PointOf(app.Find(path));
    fmt::print("{} {}\n", point.x(), point.y());
    return 0;
}

/// False when the screen cannot be reached or a template complains.
bool Save(const std::string& name, QSize size, const QDir& folder) {
    Harness app(size);
    std::vector<std::string> faults;
    try {
        app.Launch();
        Gallery::All().at(name)(app);
        faults = app.log.Lines("qrc:/assets/");
    } catch (const std::exception& failure) {
        faults = app.log.Lines("fail");
        faults.emplace_back(failure.what());
    }
    if (!app.Screenshot().save(folder.filePath(ToQt(name + ".png")))) faults.emplace_back("cannot save the picture");
    for (const auto& fault : faults) fmt::print(stderr, "{}: {}\n", name, fault);
    return faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
    Engine::Prepare();
    const QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription("Opens a screen of the client. Without a name it lists them.");
    parser.addHelpOption();
    parser.addOptions({{"save", "Save a picture of each screen whose name begins with a given name.", "DIR"},
                       {"where", "Print where that control of the screen lies.", "PATH"},
                       {"size", "The window size.", "WxH", "1280x720"}});
    parser.addPositionalArgument("name", "The screen.");
    parser.process(application);
    const QStringList names = parser.positionalArguments();
    const QSize size(parser.value("size").section('x', 0, 0).toInt(), parser.value("size").section('x', 1).toInt());

    if (parser.isSet("save")) {
        QDir().mkpath(parser.value("save"));
        bool sound = true;
        for (const auto& [name, screen] : Gallery::All()) {
            const auto begins = [&](const QString& prefix) { return ToQt(name).startsWith(prefix); };
            if (names.isEmpty() || std::ranges::any_of(names, begins)) sound &= Save(name, size, parser.value("save"));
        }
        return sound ? 0 : 1;
    }
    if (const auto name = names.value(0).toStdString(); Gallery::All().contains(name)) {
        return parser.isSet("where") ? Locate(name, size, parser.value("where").toStdString()) : Open(name, size);
    }
    for (const auto& [name, screen] : Gallery::All()) fmt::print("{}\n", name);
    return names.isEmpty() ? 0 : 2;
}

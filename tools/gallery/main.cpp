// Opens any screen by name, or saves pictures of screens.

#include <fmt/format.h>

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>

#include "gallery/Gallery.h"
#include "platform/core/QuitOnSignal.h"
#include "platform/core/Text.h"
#include "platform/scene/Stage.h"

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

/// A portrait screen stays one.
void Resize(Harness& app, QSize size) {
    auto& window = Stage::Instance().Window();
    if (window.height() > window.width()) size.transpose();
    window.resize(size);
    app.WaitUntil([&] { return window.contentItem()->size() == size; });
}

/// False when the screen cannot be reached or a template complains.
bool Save(const std::string& name, const std::vector<QSize>& sizes, const QDir& folder) {
    Harness app(sizes.front());
    std::vector<std::string> faults;
    try {
        app.Launch();
        Gallery::All().at(name)(app);
    } catch (const std::exception& failure) {
        faults = app.log.Lines("fail");
        faults.emplace_back(failure.what());
    }
    for (const QSize size : sizes) {
        Resize(app, size);
        const auto suffix = sizes.size() > 1 ? fmt::format(".{}x{}", size.width(), size.height()) : "";
        if (!app.Screenshot().save(folder.filePath(ToQt(name + suffix + ".png"))))
            faults.emplace_back("cannot save the picture");
    }
    std::ranges::move(app.log.Lines("qrc:/assets/"), std::back_inserter(faults));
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
                       {"size", "The window size. Repeat it to save several.", "WxH", "1280x720"}});
    parser.addPositionalArgument("name", "The screen.");
    parser.process(application);
    const QStringList names = parser.positionalArguments();
    std::vector<QSize> sizes;
    for (const QString& size : parser.values("size"))
        sizes.emplace_back(size.section('x', 0, 0).toInt(), size.section('x', 1).toInt());

    if (parser.isSet("save")) {
        QDir().mkpath(parser.value("save"));
        bool sound = true;
        for (const auto& [name, screen] : Gallery::All()) {
            const auto begins = [&](const QString& prefix) { return ToQt(name).startsWith(prefix); };
            if (names.isEmpty() || std::ranges::any_of(names, begins)) sound &= Save(name, sizes, parser.value("save"));
        }
        return sound ? 0 : 1;
    }
    if (const auto name = names.value(0).toStdString(); Gallery::All().contains(name)) {
        const QSize size = sizes.front();
        return parser.isSet("where") ? Locate(name, size, parser.value("where").toStdString()) : Open(name, size);
    }
    for (const auto& [name, screen] : Gallery::All()) fmt::print("{}\n", name);
    return names.isEmpty() ? 0 : 2;
}

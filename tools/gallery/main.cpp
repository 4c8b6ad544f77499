// Opens any screen by name, or saves pictures of screens.

#include <fmt/format.h>

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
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

// A web page is drawn by the browser engine in a process of its own, in real time, and follows a new size of its view
// some frames later. Its script says when it is there.
constexpr auto kAskerQml = R"(
import QtQuick
QtObject {
    required property Item view
    property string answer
    function ask(script) {
        answer = ""
        view.runJavaScript(script, result => answer = result)
    }
})";

// What the page says of itself. Until it has painted, or while it is the blank one that a view shows first, it has not
// loaded.
constexpr auto kPageReport = R"((() => {
    if (!("framesBegun" in window)) {
        window.framesBegun = 0
        const count = () => { ++framesBegun; requestAnimationFrame(count) }
        requestAnimationFrame(count)
    }
    const drawn = performance.getEntriesByName("first-contentful-paint").length > 0
    return JSON.stringify({
        loaded: document.readyState === "complete" && location.protocol.startsWith("http") && drawn,
        width: innerWidth,
        height: innerHeight,
        frames: framesBegun,
    })
})())";

void FindWebViews(QQuickItem* item, std::vector<QPointer<QQuickItem>>& views) {
    if (item->inherits("QQuickWebView")) views.push_back(item);
    for (QQuickItem* child : item->childItems()) FindWebViews(child, views);
}

/// Asks the page until `enough` of its report. A question may go unheard when its page gives way to another.
void AskPage(Harness& app, QObject& asker, const std::function<bool(const Json& report)>& enough) {
    using namespace std::chrono_literals;
    const QDeadlineTimer deadline(30s);
    const auto answer = [&] { return asker.property("answer").toString().toStdString(); };
    for (;;) {
        if (deadline.hasExpired()) throw std::runtime_error("the web page is not drawn");
        QMetaObject::invokeMethod(&asker, "ask", Q_ARG(QVariant, QString(kPageReport)));
        const QDeadlineTimer patience(1s);
        app.WaitUntil([&] { return !answer().empty() || patience.hasExpired(); });
        if (!answer().empty() && enough(Json::parse(answer()))) return;
    }
}

/// Waits until each web page has loaded and taken the size of its view, and has begun two frames since.
void AwaitWebPages(Harness& app) {
    // A page may close its view while it is asked.
    std::vector<QPointer<QQuickItem>> views;
    FindWebViews(Stage::Instance().Window().contentItem(), views);
    for (const QPointer<QQuickItem>& view : views) {
        if (!view) continue;
        QQmlComponent component(&Stage::Instance().Qml());
        component.setData(kAskerQml, {});
        const std::unique_ptr<QObject> asker(
            component.createWithInitialProperties({{"view", QVariant::fromValue(view.data())}}));
        if (!asker) throw std::runtime_error(component.errorString().toStdString());
        int frames = 0;
        AskPage(app, *asker, [&](const Json& page) {
            if (!view) throw std::runtime_error("the web page has closed");
            frames = page.at("frames");
            return page.at("loaded").get<bool>() && std::abs(page.at("width").get<double>() - view->width()) < 1 &&
                   std::abs(page.at("height").get<double>() - view->height()) < 1;
        });
        AskPage(app, *asker, [&](const Json& page) { return page.at("frames").get<int>() >= frames + 2; });
    }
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
        try {
            AwaitWebPages(app);
        } catch (const std::exception& failure) {
            faults.emplace_back(failure.what());
        }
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

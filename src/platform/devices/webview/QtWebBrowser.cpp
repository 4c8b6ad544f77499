// Qt WebView, reached through QML alone. Merely linking it would load its browser engine at every start.

#include <QDesktopServices>
#include <QLibrary>
#include <QQmlComponent>
#include <QUrlQuery>

#include "platform/controls/SignalRelay.h"
#include "platform/core/Clock.h"
#include "platform/core/Text.h"
#include "platform/core/WebAddress.h"
#include "platform/devices/webview/WebBrowser.h"
#include "platform/scene/Stage.h"

#ifdef Q_OS_ANDROID
#include "platform/core/Devices.h"
#include "platform/devices/host/HostActivity.h"
#endif

namespace skirmish {
namespace {

// The view lies over the canvas and not in it. That is where a phone puts its native view anyway, and the desktop
// engine's items, which have no type information, stay out of the scene.
constexpr auto kViewQml = R"(
import QtQuick
import QtWebView
WebView {
    required property string scheme
    required property Item canvas
    required property Item area
    required property url address
    readonly property rect place: {
        void canvas.scale  // mapToItem would not follow it
        return area && area.parent ? area.parent.mapToItem(null, area.x, area.y, area.width, area.height) : Qt.rect(0, 0, 0, 0)
    }
    property string report
    property bool clearing
    signal messaged
    signal failed

    function ignore(address: url) {}

    // The desktop engine's view inside holds the profile that keeps the cache: Qt's default one, off the record, which
    // keeps it in memory. Qt 6.4 does not say when the cache is clear, and a load that begins before then never ends.
    // So a local page, which needs no cache, goes first: by the time it has loaded, the cache has long been clear.
    function clearCache() {
        for (let i = 0; i < children.length; ++i) {
            const profile = children[i].profile
            if (profile && profile.clearHttpCache) {
                profile.clearHttpCache()
                clearing = true
                return true
            }
        }
        return false
    }

    function show() {
        visible = true
        if (clearing) loadHtml("<html></html>")
        else url = address
    }

    parent: canvas.parent
    visible: false
    x: place.x
    y: place.y
    width: place.width
    height: place.height
    onLoadingChanged: request => {
        if (clearing) {
            if (request.status !== WebView.LoadStartedStatus) {
                clearing = false
                url = address
            }
            return
        }
        const isMessage = String(request.url).startsWith(scheme + ":")
        if (isMessage && request.status === WebView.LoadStartedStatus) {
            report = request.url
            Qt.callLater(stop)
            messaged()
        } else if (!isMessage && request.status === WebView.LoadFailedStatus) {
            report = request.errorString
            failed()
        }
    }
})";

WebBrowser::Message ReadMessage(const QUrl& address) {
    WebBrowser::Message message{address.path().toStdString(), {}};
    for (const auto& [name, value] : QUrlQuery(address).queryItems(QUrl::FullyDecoded)) {
        message.arguments[name.toStdString()] = value.toStdString();
    }
    return message;
}

class QtView : public WebBrowser::View {
public:
    QtView(QQuickItem* item, const WebBrowser::Handlers& handlers) : view(item), onError(handlers.onError) {
        const auto report = [item] { return item->property("report").toString(); };
        SignalRelay::Connect(item, "messaged()", [=] { handlers.onMessage(ReadMessage(QUrl(report()))); });
        SignalRelay::Connect(item, "failed()", [=] { handlers.onError(report().toStdString()); });
        // The desktop engine would also offer a message to the system, as a link for some other program.
        QDesktopServices::setUrlHandler(WebBrowser::kMessageScheme, item, "ignore");
    }

    ~QtView() override {
        QDesktopServices::unsetUrlHandler(WebBrowser::kMessageScheme);
        view->disconnect(SIGNAL(messaged()));
        view->disconnect(SIGNAL(failed()));
        view->setVisible(false);
        // Not at once: one of its own messages may be what closes it.
        Clock::Instance().ReleaseAtEndOfFrame(std::move(view));
    }

    void ClearCache() override {
#ifdef Q_OS_ANDROID
        // The platform's view keeps one cache for the app. The host clears it on the thread that later loads the page.
        Devices::Get<HostActivity>().ClearWebCache();
#else
        QVariant cleared;
        QMetaObject::invokeMethod(view.get(), "clearCache", Q_RETURN_ARG(QVariant, cleared));
        if (!cleared.toBool()) onError("the browser has no cache to clear");
#endif
    }

    void Show() override { QMetaObject::invokeMethod(view.get(), "show"); }

private:
    std::shared_ptr<QQuickItem> view;
    std::function<void(const std::string&)> onError;
};

class QtWebBrowser : public WebBrowser {
public:
    std::unique_ptr<View> Open(const SceneObject& area, const std::string& address, Handlers handlers) override {
        const QUrl url(ToQt(address));
        if (!IsWebAddress(url)) {
            handlers.onError("not an http or https address: " + address);
            return nullptr;
        }
        // Left to the import, it would load on QML's loader thread, which the desktop engine refuses.
        QLibrary("Qt6WebView", QT_VERSION_MAJOR).load();

        QQmlComponent component(&Stage::Instance().Qml());
        component.setData(kViewQml, {});
        const QVariantMap properties = {{"scheme", kMessageScheme},
                                        {"canvas", QVariant::fromValue(Stage::Instance().Canvas().Item())},
                                        {"area", QVariant::fromValue(area.Item())},
                                        {"address", url}};
        auto* item = qobject_cast<QQuickItem*>(component.createWithInitialProperties(properties));
        if (!item) {
            handlers.onError(component.errorString().toStdString());
            return nullptr;
        }
        return std::make_unique<QtView>(item, handlers);
    }
};

}  // namespace

void WebBrowser::Prepare() {
#ifndef Q_OS_ANDROID
    // The one thing that the desktop engine needs this early.
    if (qgetenv("QT_QUICK_BACKEND") != "software") QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
}

std::unique_ptr<WebBrowser> WebBrowser::CreateDefault() { return std::make_unique<QtWebBrowser>(); }

}  // namespace skirmish

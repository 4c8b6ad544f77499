/*
 * Sets up the window, the QML engine and the fixed top objects of the scene, then keeps the canvas
 * fitted to the window. Size changes and changes of orientation both end in FitCanvas, which picks
 * one scale for both axes and gives the canvas the size that fills the window at that scale.
 * Pictures named by templates pass through the provider registered here to LoadPicture, and so to
 * the configured source.
 */
#include "platform/scene/Stage.h"

#include <QQmlComponent>

#include "platform/core/Devices.h"
#include "platform/core/Text.h"
#include "platform/devices/host/HostActivity.h"
#include "platform/scene/PictureProvider.h"
#include "platform/storage/Bundle.h"

namespace skirmish {
namespace {

constexpr QSizeF kLandscapeCanvas(1920, 1080);

// Plain text keeps markup in a message from being interpreted, and the MouseArea keeps clicks from
// the interface below.
constexpr auto kFatalErrorQml = R"(
import QtQuick
Rectangle {
    property alias text: message.text
    objectName: "FatalError"; anchors.fill: parent; z: 1000; color: "#0d1218"
    MouseArea { anchors.fill: parent }
    Text {
        id: message
        anchors { fill: parent; margins: 160 }
        color: "#f2f5f8"; font.pixelSize: 40; textFormat: Text.PlainText; wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
    }
})";

Stage* current = nullptr;

}  // namespace

Stage::Stage(QSize windowSize) {
    current = this;
    qml.addImportPath(Bundle::TemplateRootUrl());
    // The engine takes ownership of the provider.
    qml.addImageProvider("asset", new PictureProvider);

    canvas = SceneObject::Create("Canvas", SceneObject(window.contentItem()));
    // Items scale about their centre by default, which would pull the canvas away from the
    // window's corner.
    canvas.Item()->setTransformOrigin(QQuickItem::TopLeft);
    // Creation order is drawing order among equals, so the scene layer must come before the world.
    sceneLayer = SceneObject::Create("Scene", canvas);
    sceneLayer.FillParent();
    world = SceneObject::Create("World", canvas);

    window.setColor(QColor(0x0d, 0x12, 0x18));
    window.resize(windowSize);
    QObject::connect(&window, &QWindow::widthChanged, canvas.Item(), [this] { FitCanvas(); });
    QObject::connect(&window, &QWindow::heightChanged, canvas.Item(), [this] { FitCanvas(); });
    FitCanvas();
}

Stage::~Stage() { current = nullptr; }

Stage& Stage::Instance() {
    Q_ASSERT(current);
    return *current;
}

void Stage::SetOrientation(Orientation wanted) {
    // Asking for the current orientation must stop here, or the transposing below would turn the
    // window back.
    if (std::exchange(orientation, wanted) == wanted) return;
    // A phone turns its screen; a desktop window turns on its side.
    Guarded([wanted] { Devices::Get<HostActivity>().SetOrientation(wanted); });
    if (window.visibility() == QWindow::Windowed) window.resize(window.size().transposed());
    FitCanvas();
}

QImage Stage::LoadPicture(const std::string& packagePath) const {
    return pictureSource ? pictureSource(packagePath) : QImage();
}

void Stage::ShowFatalError(std::string_view message) {
    QQmlComponent component(&qml);
    component.setData(kFatalErrorQml, {});
    const SceneObject screen(qobject_cast<QQuickItem*>(component.create()));
    // The created item belongs to the caller until this gives it an owner. Its anchors follow the
    // new parent and fill the canvas.
    screen.SetParent(canvas);
    screen.Set("text", ToQt(message));
}

void Stage::FitCanvas() {
    const QSizeF least = orientation == Orientation::Landscape ? kLandscapeCanvas : kLandscapeCanvas.transposed();
    // The smaller ratio keeps the least canvas wholly visible. A landscape window of 2400 x 1080
    // gives min(1.25, 1) = 1 and a canvas of 2400 x 1080; one of 960 x 1080 gives 0.5 and 1920 x
    // 2160.
    const qreal scale = std::min(window.width() / least.width(), window.height() / least.height());
    // A window without width or height would lead to a division by zero below.
    if (scale <= 0) return;
    canvas.Item()->setScale(scale);
    canvas.Item()->setSize(QSizeF(window.size()) / scale);
}

}  // namespace skirmish

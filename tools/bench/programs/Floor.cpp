// The least that a Qt Quick program can be: bench-floor [PICTURE]. It keeps the picture in memory, decoded.

#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>

namespace {

// The field has the colour and the place of the login screen's main button, which is what the bench watches for.
constexpr auto kWindow = R"(
import QtQuick
import QtQuick.Templates as T
Window {
    width: 1280; height: 720; visible: true
    Text { id: label; x: 700; y: 300; text: "账号"; font { family: "Noto Sans CJK SC"; pixelSize: 24 } }
    T.TextField { x: 700; y: 400; width: 400; height: 64; font: label.font; background: Rectangle { color: "#ffb020" } }
})";

}  // namespace

int main(int argc, char** argv) {
    const QGuiApplication application(argc, argv);
    const QImage picture = argc > 1 ? QImage(argv[1]) : QImage();
    QQmlApplicationEngine engine;
    engine.loadData(kWindow);
    return QGuiApplication::exec();
}

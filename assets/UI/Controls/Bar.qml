import QtQuick

Rectangle {
    property real fill: 0
    property color fillColor: Theme.accent

    implicitWidth: 400
    implicitHeight: 24
    radius: Math.min(height / 2, Theme.radius)
    color: Theme.line

    Rectangle {
        width: parent.width * parent.fill
        height: parent.height
        radius: parent.radius
        color: parent.fillColor
    }
}

import QtQuick

Rectangle {
    color: Theme.panel
    radius: Theme.radius
    border.color: Theme.line
    border.width: 2
}

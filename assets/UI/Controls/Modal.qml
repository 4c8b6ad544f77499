import QtQuick

// Dims and blocks all that lies under it, and takes the keyboard from it.
Rectangle {
    anchors.fill: parent
    color: Theme.dim
    onVisibleChanged: if (visible) forceActiveFocus()

    Blocker {}
}

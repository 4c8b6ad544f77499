import QtQuick

// Takes the presses on its parent.
MouseArea {
    anchors.fill: parent
}

import QtQuick
import UI.Controls

// Where a simulated fix fell.
MapObject {
    z: 10

    Rectangle {
        anchors.centerIn: parent
        width: 32
        height: 32
        color: Theme.text
        border.color: Theme.backdrop
        border.width: 4
    }
}

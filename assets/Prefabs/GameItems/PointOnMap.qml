import QtQuick
import UI.Controls

// A point's picture, exactly as large as the region that it reacts in.
MapObject {
    id: point

    property alias path: icon.path
    property real extent  // metres from the centre to the edge

    Picture {
        id: icon

        objectName: "icon"
        anchors.centerIn: parent
        width: 2 * point.extent * point.metre
        height: width
    }
}

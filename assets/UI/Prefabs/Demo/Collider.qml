import QtQuick
import UI.Controls

Backdrop {
    component Disc: Rectangle {
        property real reach

        anchors.centerIn: parent
        width: 2 * reach
        height: width
        radius: reach
    }

    Header { title: "触发区域" }

    // In metres, like the map.
    Item {
        anchors.centerIn: parent
        scale: 160

        MapObject {
            objectName: "Trigger"

            Disc { reach: 40; color: Theme.raised; border.color: Theme.accent }
        }
        MapObject {
            objectName: "Ball"

            Disc { reach: 10; color: Theme.team2 }
        }
    }
}

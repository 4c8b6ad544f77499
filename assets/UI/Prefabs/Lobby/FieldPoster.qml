import QtQuick
import UI.Controls

// The lobby's picture: a match as its map shows it.
Panel {
    component Marker: Rectangle {
        property int head
        property int team
        property point at

        x: field.width / 2 + at.x * field.zoom - width / 2
        y: field.height / 2 + at.y * field.zoom - height / 2
        width: 104
        height: width
        radius: width / 2
        color: Theme.teamColor(team)

        Picture { anchors { fill: parent; margins: 7 } path: "Pics/Head/Head" + parent.head + ".png" }
    }

    Picture {
        id: field

        readonly property real zoom: Math.max(width / 1400, height / 800)

        anchors { fill: parent; margins: 6 }
        path: "Pics/Lobby/field.png"
        fillMode: Image.PreserveAspectCrop
        clip: true

        Marker { head: 1; team: 1; at: Qt.point(-330, 60) }
        Marker { head: 2; team: 1; at: Qt.point(-260, -190) }
        Marker { head: 5; team: 2; at: Qt.point(330, -170) }
        Marker { head: 6; team: 2; at: Qt.point(350, 110) }

        Rectangle {
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
            height: 104
            color: Theme.glass

            Label { anchors { fill: parent; leftMargin: 36 } text: "连接设备，选择场地和房间，与队友一起上场" }
        }
    }
}

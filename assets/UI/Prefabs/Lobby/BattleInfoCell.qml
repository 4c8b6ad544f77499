import QtQuick
import UI.Controls

Rectangle {
    id: cell

    property bool won: false

    component Entry: Item {
        width: 320
        height: 56

        MarkupLabel { objectName: "Value"; anchors { fill: parent; rightMargin: 12 } color: Theme.muted }
    }

    width: parent ? parent.width : 0
    height: 148
    radius: Theme.radius
    color: Theme.raised

    Icon {
        x: 40
        anchors.verticalCenter: parent.verticalCenter
        size: 72
        name: cell.won ? "trophy" : "flag"
        color: cell.won ? Theme.accent : Theme.muted
    }
    Column {
        x: 152
        anchors.verticalCenter: parent.verticalCenter

        Row {
            objectName: "title"

            Entry { objectName: "result" }
            Entry { objectName: "roomIndex" }
            Entry { objectName: "time"; width: 720 }
        }
        Row {
            objectName: "Info"

            Entry { objectName: "kill" }
            Entry { objectName: "beKill" }
            Entry { objectName: "dps"; width: 360 }
            Entry { objectName: "beDps"; width: 360 }
        }
    }
}

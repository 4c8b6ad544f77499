import QtQuick
import UI.Controls

Item {
    id: banner

    // False where the sides are not the two teams.
    property bool teamColours: true

    component Side: Plate {
        property color tint

        width: 258
        height: parent.height

        Note {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            y: 4
            color: parent.tint
            font.bold: true
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 46
            spacing: 12

            Note { objectName: "Kill" }
            Note { objectName: "Death" }
        }
        Rectangle { x: 16; y: parent.height - 8; width: parent.width - 32; height: 6; radius: 3; color: parent.tint }
    }

    width: 768
    height: 104

    Side { objectName: "left"; tint: banner.teamColours ? Theme.team2 : Theme.accent }
    Side { objectName: "right"; anchors.right: parent.right; tint: banner.teamColours ? Theme.team1 : Theme.accent }
    Plate {
        objectName: "mid"
        anchors.horizontalCenter: parent.horizontalCenter
        width: 240
        height: parent.height

        Column {
            anchors.centerIn: parent
            width: parent.width

            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 12

                Note { objectName: "GameType"; height: 40; color: time.visible ? Theme.muted : Theme.text }
                Note { objectName: "GameRound"; height: 40; visible: text !== ""; color: Theme.accent; font.bold: true }
            }
            Label {
                id: time

                objectName: "GameTime"
                anchors.horizontalCenter: parent.horizontalCenter
                height: 52
                size: 46
                font.bold: true
            }
        }
    }
}

import QtQuick
import UI.Controls

// A player's marker. It keeps its size on the screen at any zoom, and has a dark and a light rim so that it stands
// out on any ground.
MapObject {
    id: avatar

    property int team: -1
    property string number
    property string playerName
    property bool isLocal: false
    property real heading: 0  // degrees clockwise from north
    readonly property int discSize: isLocal ? 72 : 60

    // Above the guide lines. In a crowd the local player is on top, and no name covers the marker south of it.
    z: isLocal ? 21 : 20 + Math.atan(y / 1000) / 4

    Item {
        scale: avatar.metre / (avatar.parent ? avatar.parent.scale : 1)

        Picture {
            objectName: "arrow"
            anchors.centerIn: parent
            width: 144
            height: 144
            visible: avatar.isLocal
            rotation: avatar.heading
            path: "Pics/Player/heading.png"
        }
        Rectangle {
            objectName: "Icon"
            anchors.centerIn: parent
            width: avatar.discSize + 8
            height: width
            radius: width / 2
            color: Theme.backdrop

            Rectangle {
                anchors { fill: parent; margins: 4 }
                radius: width / 2
                color: deadMark.visible ? Theme.raised : Theme.teamColor(avatar.team)
                border.color: deadMark.visible ? Theme.teamColor(avatar.team) : Theme.text
                border.width: 4
            }
            Label {
                objectName: "Number"
                anchors.centerIn: parent
                text: avatar.number
                color: deadMark.visible ? Theme.text : Theme.accentText
                size: text.length > 2 ? 26 : Theme.textBody
                font.bold: true
            }
        }
        Picture {
            id: deadMark

            objectName: "state"
            anchors { centerIn: parent; horizontalCenterOffset: 38; verticalCenterOffset: -32 }
            width: 52
            height: 52
            visible: false
            path: "Pics/Player/dead.png"
        }
        Picture {
            objectName: "rescue"
            anchors.fill: deadMark
            visible: false
            path: "Pics/Player/rescue.png"
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            y: avatar.discSize / 2 + 8
            width: nameLabel.width + 24
            height: 42
            radius: 10
            color: Theme.glass
            visible: !avatar.isLocal && avatar.playerName !== ""

            Label {
                id: nameLabel

                anchors.centerIn: parent
                width: Math.min(implicitWidth, 200)
                text: avatar.playerName
                size: Theme.textSmall
            }
        }
    }
}

import QtQuick
import UI.Controls

// A player's marker. It keeps its size on the screen at any zoom, and has a dark and a light rim so that it stands
// out on any ground.
MapObject {
    id: avatar

    // A picture has four corners to draw, where a round Rectangle has well over a hundred.
    component Disc: Picture {
        property color color
        property int size

        anchors.centerIn: parent
        width: size
        height: size
        path: "Pics/Player/disc.png?" + String(color).slice(1)
    }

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
        Disc {
            objectName: "Icon"
            size: avatar.discSize + 8
            color: Theme.backdrop

            Disc { size: avatar.discSize; color: deadMark.visible ? Theme.teamColor(avatar.team) : Theme.text }
            Disc { size: avatar.discSize - 8; color: deadMark.visible ? Theme.raised : Theme.teamColor(avatar.team) }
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

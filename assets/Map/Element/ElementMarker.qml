import QtQuick
import UI.Controls

// What the editor's elements share: a badge that keeps its size on the screen, and a ring for the range.
MapObject {
    id: element

    property alias picture: icon.path
    property alias title: caption.text
    property color tint: Theme.muted
    property int range: 0     // metres
    property real zoom: 20    // canvas units to the metre
    property bool carried: false

    Rectangle {
        anchors.centerIn: parent
        width: 2 * element.range * element.metre
        height: width
        radius: width / 2
        color: Qt.alpha(element.tint, element.carried ? 0.16 : 0.07)
        border.color: element.tint
        border.width: 3 * body.scale
    }
    Item {
        id: body

        objectName: "Body"
        anchors.centerIn: parent
        width: Theme.touchFight
        height: width
        scale: element.metre / element.zoom

        Picture { id: icon; anchors { fill: parent; margins: 12 } }
        Panel {
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -4 }
            width: caption.implicitWidth + 32
            height: 48
            color: element.carried ? element.tint : Theme.glass

            Label {
                id: caption

                anchors.centerIn: parent
                size: Theme.textSmall
                color: element.carried ? Theme.accentText : Theme.text
            }
        }
    }
}

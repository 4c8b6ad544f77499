import QtQuick
import UI.Controls

// Plain ground, ruled every ten metres so that movement shows.
MapObject {
    id: ground

    readonly property int side: 400  // metres
    property real zoom: 20           // canvas units to the metre

    Rectangle {
        id: field

        anchors.centerIn: parent
        width: ground.side * ground.metre
        height: width
        color: Theme.panel

        Repeater {
            model: ground.side / 10 + 1

            Item {
                required property int index
                readonly property real place: index * 10 * ground.metre
                readonly property bool axis: index === ground.side / 20
                readonly property real weight: 3 * ground.metre / ground.zoom
                readonly property color ink: axis ? Theme.line : Theme.raised

                Rectangle { x: parent.place - width / 2; width: parent.weight; height: field.height; color: parent.ink }
                Rectangle { y: parent.place - height / 2; width: field.width; height: parent.weight; color: parent.ink }
            }
        }
    }
}

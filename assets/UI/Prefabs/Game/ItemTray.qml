import QtQuick
import UI.Controls

// A titled list of items that is as tall as its rows, from one to three.
Plate {
    property alias title: heading.text
    readonly property alias empty: list.empty
    readonly property real listBottom: list.y + list.height

    width: 480
    height: listBottom + 4
    border.color: Theme.accent

    Blocker {}
    Note { id: heading; x: 16; y: 2; height: 42; color: Theme.accent; font.bold: true }
    RecyclingScroller {
        id: list

        readonly property bool empty: contentHeight <= 0

        objectName: "Scroller"
        anchors { left: parent.left; right: parent.right; margins: 6 }
        y: 44
        height: Math.max(100, Math.min(300, contentHeight))
    }
}

import QtQuick
import UI.Controls

// The notice keeps to the bottom, so that the result sheets fit above it, and clear of the width `kept` at the right.
Modal {
    property real kept: 0

    Panel {
        id: notice

        readonly property real room: parent.width - 2 * 16 - parent.kept

        objectName: "Notice"
        x: 16 + (room - width) / 2
        anchors { bottom: parent.bottom; bottomMargin: 16 }
        width: Math.min(1604, room)
        height: Theme.touchFight + 32

        Label {
            objectName: "Text"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: 360 }
            size: Theme.textTitle
            font.bold: true
        }
    }
    Button {
        objectName: "EndBtn"
        anchors { right: notice.right; top: notice.top; margins: 16 }
        width: 320
        height: Theme.touchFight
        primary: true
        glyph: "exit"
        text: "结束本局"
    }
}

import QtQuick
import UI.Controls

// The notice keeps to the bottom, so that the result sheets fit above it.
Modal {
    Panel {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 16 }
        width: 1604
        height: Theme.touchFight + 32

        Item {
            objectName: "Notice"
            anchors { fill: parent; leftMargin: Theme.margin; rightMargin: 360 }

            Label { objectName: "Text"; anchors.fill: parent; size: Theme.textTitle; font.bold: true }
        }
        Button {
            objectName: "EndBtn"
            anchors { right: parent.right; top: parent.top; margins: 16 }
            width: 320
            height: Theme.touchFight
            primary: true
            glyph: "exit"
            text: "结束本局"
        }
    }
}

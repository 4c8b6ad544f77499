import QtQuick
import UI.Controls

Plate {
    width: 560
    height: 104
    border.color: Theme.danger

    Label {
        objectName: "Time"
        width: 170
        height: parent.height
        horizontalAlignment: Text.AlignHCenter
        size: 68
        font.bold: true
        color: Theme.danger
    }
    Item {
        objectName: "MsgMiddle"
        anchors { fill: parent; leftMargin: 170; rightMargin: Theme.gap }

        MarkupLabel { objectName: "Text"; anchors.fill: parent; font.bold: true }
    }
}

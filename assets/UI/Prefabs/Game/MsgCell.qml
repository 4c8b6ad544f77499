import QtQuick
import UI.Controls

Item {
    width: parent.width
    height: 100

    Plate { anchors { fill: parent; topMargin: 4 } border.width: 0 }
    MarkupLabel {
        objectName: "Content"
        anchors { fill: parent; leftMargin: 16; rightMargin: 16 }
        size: Theme.textSmall
        wrapMode: Text.Wrap
        maximumLineCount: 3
        lineHeight: 0.72
    }
}

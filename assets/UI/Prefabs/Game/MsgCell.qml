import QtQuick
import UI.Controls

// The surface is no larger than the line, so that the log hides little of the map.
Item {
    width: parent.width
    height: 100

    Plate {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: line.contentWidth + 36
        height: line.lineCount > 2 ? 100 : line.lineCount > 1 ? 92 : 72

        MarkupLabel {
            id: line

            objectName: "Content"
            x: 18
            width: 444
            anchors { verticalCenter: parent.verticalCenter; verticalCenterOffset: -2 }
            size: Theme.textSmall
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: 31
            maximumLineCount: 3
        }
    }
}

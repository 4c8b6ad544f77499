import QtQuick
import UI.Controls

// The surface is no larger than the line, so that the log hides little of the map.
Item {
    width: parent.width
    height: 100

    Plate {
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: line.contentWidth + 36
        height: line.lineCount > 1 ? 96 : 72

        MarkupLabel {
            id: line

            objectName: "Content"
            x: 18
            width: 444
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.textSmall
            wrapMode: Text.Wrap
            lineHeight: 0.72
            maximumLineCount: 3
        }
    }
}

import QtQuick
import UI.Controls

// Column titles above a scrolling list of RecordRow.
Item {
    property alias titles: head.titles

    objectName: "Scroll View"

    RecordRow { id: head; width: list.rowWidth }
    ScrollList { id: list; objectName: "Viewport"; anchors { fill: parent; topMargin: head.height } spacing: 6 }
}

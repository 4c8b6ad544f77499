import QtQuick
import UI.Controls

// One line of a table: a number, a name and three figures.
Rectangle {
    id: row

    // Makes it the line of column titles.
    property var titles: null
    property bool isLocal: false
    readonly property real figureWidth: Math.max(80, width * 0.14)

    component Cell: Label {
        property int column

        objectName: "td" + (column + 1)
        width: row.figureWidth
        height: row.height
        horizontalAlignment: Text.AlignHCenter
        text: row.titles ? row.titles[column] : ""
        size: row.titles || row.width < 700 ? Theme.textSmall : Theme.textBody
        color: row.titles ? Theme.muted : row.isLocal ? Theme.accent : Theme.text
    }

    width: parent.width
    height: titles ? 52 : 64
    radius: 8
    color: titles ? "transparent" : Theme.raised

    Row {
        Cell { column: 0; width: 88 }
        Cell { column: 1; width: row.width - 88 - 3.4 * row.figureWidth; horizontalAlignment: Text.AlignLeft }
        Cell { column: 2 }
        Cell { column: 3 }
        Cell { column: 4; width: 1.4 * row.figureWidth }
    }
}

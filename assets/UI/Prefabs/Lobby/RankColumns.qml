import QtQuick
import UI.Controls

// The text columns of the leaderboard: those of a row, or with `headings` the line above the rows.
Row {
    id: columns

    property var headings: null

    component Cell: Item {
        property alias label: value

        width: 170
        height: parent.height

        Label {
            id: value

            objectName: "Value"
            anchors { fill: parent; leftMargin: 8; rightMargin: 8 }
            horizontalAlignment: Text.AlignHCenter
            text: columns.headings ? columns.headings[parent.Positioner.index] ?? "" : ""
            size: columns.headings ? Theme.textSmall : Theme.textBody
            color: columns.headings ? Theme.muted : Theme.text
        }
    }

    Cell { objectName: "Rank"; width: 128 }
    Cell { objectName: "Name"; width: 484; label { leftPadding: 112; horizontalAlignment: Text.AlignLeft } }
    Cell { objectName: "Title"; width: 210 }
    Cell { objectName: "Score"; width: 196; label.color: columns.headings ? Theme.muted : Theme.accent }
    Cell { objectName: "GameRound" }
    Cell { objectName: "WinCount" }
    Cell { objectName: "KillCount" }
}

import QtQuick
import UI.Controls

BrowseRow {
    action: "进入房间"

    DetailColumn {
        share: 460

        Detail { objectName: "Rule" }
        Detail { objectName: "Name"; glyph: "map" }
    }
    DetailColumn {
        share: 500

        Detail { objectName: "GroupName"; glyph: "pin" }
        Detail { objectName: "Date"; glyph: "clock" }
    }
    DetailColumn {
        share: 240

        Detail { objectName: "Index"; caption: "编号"; ink: Theme.text }
        // On the darkest surface, where the pure red of a running game can still be read.
        Rectangle {
            implicitWidth: 168
            implicitHeight: 56
            radius: height / 2
            color: Theme.backdrop
            objectName: "State"

            Label { objectName: "Value"; anchors.centerIn: parent; size: Theme.textSmall; font.bold: true }
        }
    }
}

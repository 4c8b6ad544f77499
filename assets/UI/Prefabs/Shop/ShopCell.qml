import QtQuick
import "../Room"

BrowseRow {
    action: "查看房间"

    DetailColumn {
        share: 760

        Detail { objectName: "Name" }
        Detail { objectName: "Address"; glyph: "pin" }
    }
    DetailColumn {
        share: 440

        Detail { objectName: "GroupName"; glyph: "flag" }
        Detail { objectName: "Region"; glyph: "map" }
    }
}

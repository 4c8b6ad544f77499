import QtQuick
import UI.Controls

ItemRow {
    Note { objectName: "Index"; anchors { right: parent.right; rightMargin: 20 } height: parent.height; color: Theme.muted }
}

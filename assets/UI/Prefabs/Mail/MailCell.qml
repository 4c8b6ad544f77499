import QtQuick
import QtQuick.Templates as T
import UI.Controls

T.Button {
    id: cell

    property bool unread: false

    width: parent ? parent.width : 0
    height: 148
    focusPolicy: Qt.NoFocus

    background: Panel { color: cell.down ? Theme.line : Theme.raised; border.color: cell.highlighted ? Theme.accent : color }

    Icon { x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; name: "mail"; size: 56; color: status.color }
    Label { id: title; objectName: "Title"; x: 104; y: 18; width: status.x - x - 12; height: 56; maximumLineCount: 1; font.bold: cell.unread }
    Label {
        id: status

        objectName: "State"
        anchors { right: parent.right; rightMargin: Theme.gap; baseline: title.baseline }
        size: Theme.textSmall
        color: cell.unread ? Theme.accent : Theme.muted
    }
    Label { objectName: "Sender"; x: title.x; y: time.y; width: time.x - x - 12; maximumLineCount: 1; size: Theme.textSmall; color: Theme.muted }
    Label { id: time; objectName: "Time"; anchors.right: status.right; y: 82; width: Math.min(implicitWidth, 400); size: Theme.textSmall; color: Theme.muted }
}

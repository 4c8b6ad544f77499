import QtQuick
import UI.Controls

// A card that opens over the lobby. Its children fill the space under the title.
Modal {
    id: dialog

    default property alias content: body.data
    property alias title: heading.text
    property alias closeName: close.objectName
    property size cardSize: Qt.size(1640, 940)

    visible: false

    data: Panel {
        anchors.centerIn: parent
        width: dialog.cardSize.width
        height: dialog.cardSize.height

        Label { id: heading; x: Theme.margin; height: rule.y; size: Theme.textTitle; font.bold: true }
        Button { id: close; objectName: "CloseBtn"; anchors { right: parent.right; top: parent.top; margins: 16 } glyph: "close"; flat: true }
        Rectangle { id: rule; y: 128; width: parent.width; height: 2; color: Theme.line }
        Item { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: rule.y + 32 } }
    }
}

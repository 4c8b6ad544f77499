import QtQuick
import UI.Controls

// A result sheet: a title and its close button above "ResultPanel", which takes the children.
Panel {
    default property alias content: body.data
    property alias title: heading.text

    data: [
        Blocker {},
        Label { id: heading; x: Theme.gap; y: 8; height: Theme.touch; size: 42; font.bold: true },
        Button { objectName: "EndBtn"; anchors { right: parent.right; top: parent.top; margins: 8 } glyph: "close"; flat: true },
        Item { id: body; objectName: "ResultPanel"; anchors { fill: parent; margins: Theme.gap; topMargin: 104 } }
    ]
}

import QtQuick
import UI.Controls

// A result sheet: a title and its close button above "ResultPanel", which takes the children.
Panel {
    default property alias content: body.data
    property alias title: bar.title

    data: [
        Blocker {},
        TitleBar { id: bar; height: 100; inset: Theme.gap; closeName: "EndBtn" },
        Item { id: body; objectName: "ResultPanel"; anchors { fill: parent; margins: Theme.gap; topMargin: bar.height + 12 } }
    ]
}

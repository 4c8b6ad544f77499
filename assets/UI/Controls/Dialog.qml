import QtQuick

// A card in the middle of a dimmed screen. Its children fill the space under the title.
Modal {
    id: dialog

    default property alias content: body.data
    property alias title: bar.title
    property alias titleName: bar.titleName
    property alias closeName: bar.closeName
    property alias cardName: card.objectName
    property size cardSize
    // What the title and the margins add to the height of the children.
    readonly property real trim: body.anchors.topMargin + body.anchors.bottomMargin

    data: Panel {
        id: card

        anchors.centerIn: parent
        width: dialog.cardSize.width
        height: dialog.cardSize.height

        TitleBar { id: bar }
        Item { id: body; anchors { fill: parent; margins: Theme.margin; topMargin: bar.height + 32 } }
    }
}

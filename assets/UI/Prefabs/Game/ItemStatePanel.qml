import QtQuick
import UI.Controls

// Three rows fit side by side; with more it follows the newest and can be dragged.
Item {
    width: Math.min(768, cells.width)
    height: cells.width > 0 ? 68 : 0

    Item {
        objectName: "Scroll View"
        anchors.fill: parent

        Flickable {
            objectName: "Viewport"
            anchors.fill: parent
            clip: true
            contentWidth: cells.width
            interactive: contentWidth > width
            boundsBehavior: Flickable.StopAtBounds
            onContentWidthChanged: contentX = Math.max(0, contentWidth - 768)

            Row { id: cells; objectName: "Content"; spacing: 6 }
        }
    }
}

import QtQuick
import UI.Controls

// A square button for the fight: a glyph above a short caption.
Button {
    id: control

    property alias caption: label.text
    property alias captionName: label.objectName

    width: Theme.touchFight
    height: Theme.touchFight

    contentItem: Item {
        Icon {
            anchors.horizontalCenter: parent.horizontalCenter
            y: label.text ? 14 : (parent.height - height) / 2
            name: control.glyph
            color: control.ink
            size: 60
        }
        Note {
            id: label

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 6 }
            color: control.ink
            font.bold: control.primary
        }
    }
}

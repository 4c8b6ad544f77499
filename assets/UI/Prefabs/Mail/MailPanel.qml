import QtQuick
import UI.Controls

Page {
    visible: false

    Header { objectName: "MenuPanel"; title: "邮件"; backName: "Back" }

    PageBody {
        objectName: "Mail"

        Panel {
            id: list

            objectName: "List"
            width: 800
            height: parent.height

            Icon { anchors.centerIn: parent; visible: scroller.contentHeight <= 0; name: "mail"; size: 128; color: Theme.line }
            RecyclingScroller { id: scroller; objectName: "Scroller"; anchors { fill: parent; margins: 12 } }
        }
        Panel {
            objectName: "Content"
            anchors { fill: parent; leftMargin: list.width + Theme.gap }

            Scroller {
                id: pane

                anchors { fill: parent; margins: Theme.margin; bottomMargin: Theme.touch + 2 * Theme.gap }
                contentHeight: letter.height

                Column {
                    id: letter

                    spacing: Theme.gap

                    Label { objectName: "Title"; width: body.width; visible: text !== ""; wrapMode: Text.Wrap; size: Theme.textTitle; font.bold: true }
                    Label { id: body; objectName: "Content"; width: pane.width - 16; wrapMode: Text.Wrap; lineHeight: 1.15; onTextChanged: pane.contentY = 0 }
                }
            }
            Button {
                objectName: "Del"
                anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
                text: "删除"
                glyph: "trash"
                danger: true
                enabled: false
            }
        }
    }
}

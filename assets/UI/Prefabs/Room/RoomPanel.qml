import QtQuick
import UI.Controls

Item {
    Header { id: header; objectName: "RoomMenuPanel"; title: "选择房间"; backName: "Back" }
    SearchPanel { hint: "输入房间编号"; inputMethodHints: Qt.ImhDigitsOnly }

    Item {
        objectName: "RoomListPanel"
        anchors { left: header.left; right: header.right; top: header.bottom; bottom: parent.bottom; topMargin: Theme.gap; bottomMargin: Theme.gap }

        Row {
            id: tabs

            objectName: "Tabs"
            width: parent.width
            spacing: 12

            Repeater {
                model: ["全部", "荒野竞技", "团队竞技", "埋包竞技", "占点竞技", "速战速决", "自由对战"]

                Button {
                    id: tab

                    objectName: "type" + index
                    width: (tabs.width - 6 * tabs.spacing) / 7
                    text: modelData

                    Panel {
                        objectName: "frame"
                        anchors.fill: parent
                        z: 1
                        color: Theme.backdrop
                        border { color: Theme.accent; width: 4 }

                        Label { anchors.centerIn: parent; text: tab.text; color: Theme.accent; font.bold: true }
                    }
                }
            }
        }
        ScrollList { objectName: "Viewport"; anchors { fill: parent; topMargin: tabs.height + Theme.gap } emptyText: "没有找到房间" }
    }
}

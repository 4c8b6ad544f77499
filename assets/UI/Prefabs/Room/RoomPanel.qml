import QtQuick
import UI.Controls

Item {
    Header { objectName: "RoomMenuPanel"; title: "选择房间"; backName: "Back" }
    SearchPanel { hint: "输入房间编号"; inputMethodHints: Qt.ImhDigitsOnly }

    PageBody {
        objectName: "RoomListPanel"

        Row {
            id: tabs

            objectName: "Tabs"
            width: parent.width
            spacing: 12

            Repeater {
                model: ["全部", "荒野竞技", "团队竞技", "埋包竞技", "占点竞技", "速战速决", "自由对战"]

                Button {
                    objectName: "type" + index
                    width: (tabs.width - 6 * tabs.spacing) / 7
                    text: modelData
                    primary: frame.visible

                    Item { id: frame; objectName: "frame" }
                }
            }
        }
        ScrollList { objectName: "Viewport"; anchors { fill: parent; topMargin: tabs.height + Theme.gap } emptyText: "没有找到房间" }
    }
}

import QtQuick
import QtQuick.Layouts
import UI.Controls

// One list for each title, "GroupListCell1" and so on, sharing the space evenly.
Grid {
    id: picker

    property var titles
    readonly property int lines: Math.ceil(titles.length / columns)

    anchors.fill: parent
    spacing: Theme.gap
    visible: false

    Repeater {
        model: picker.titles

        Panel {
            id: team

            readonly property color ink: Theme.teamColor(index + 1)

            objectName: "GroupListCell" + (index + 1)
            width: Math.floor((picker.width + picker.spacing) / picker.columns) - picker.spacing
            height: (picker.height + picker.spacing) / picker.lines - picker.spacing
            border.color: ink

            RowLayout {
                id: top

                anchors { left: parent.left; right: parent.right; top: parent.top; margins: 16; leftMargin: 28 }
                spacing: 16

                Icon { name: "flag"; color: team.ink }
                RowLayout {
                    objectName: "GroupInfo"

                    Label { objectName: "Text"; Layout.fillWidth: true; text: modelData; color: team.ink; size: Theme.textTitle; font.bold: true }
                }
                Button { objectName: "JoinBtn"; text: "加入"; glyph: "plus" }
            }
            Item {
                objectName: "MemberList"
                anchors { left: parent.left; right: parent.right; top: top.bottom; bottom: parent.bottom; margins: 16 }

                ScrollList { objectName: "Viewport"; anchors.fill: parent; spacing: 8; emptyText: "还没有人加入" }
            }
        }
    }
}

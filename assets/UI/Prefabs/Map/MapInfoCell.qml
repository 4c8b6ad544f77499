import QtQuick
import UI.Controls

Panel {
    width: parent ? parent.width : 0
    height: 168

    Panel {
        id: badge

        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        width: 120
        height: 120
        color: Theme.raised

        Icon { anchors.centerIn: parent; name: "map"; size: 72; color: Theme.accent }
    }
    Column {
        objectName: "Left"
        anchors { left: badge.right; right: actions.left; margins: 32; verticalCenter: parent.verticalCenter }

        Item {
            objectName: "Name"
            width: parent.width
            height: 68

            Label { objectName: "Value"; anchors.fill: parent; size: Theme.textHeading; font.bold: true }
        }
        Item {
            objectName: "Rules"
            width: parent.width
            height: 48

            Label { id: rules; objectName: "Value"; anchors.fill: parent; size: Theme.textSmall; color: Theme.muted }
            Label { anchors.fill: parent; visible: !rules.text; text: "未选择玩法"; size: Theme.textSmall; color: Theme.muted }
        }
    }
    Row {
        id: actions

        objectName: "Right"
        anchors { right: parent.right; rightMargin: 32; verticalCenter: parent.verticalCenter }
        spacing: Theme.gap

        Button { objectName: "EditBtn"; text: "编辑"; glyph: "edit" }
        Button { objectName: "DeleteBtn"; text: "删除"; glyph: "trash"; danger: true }
    }
}

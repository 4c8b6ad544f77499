import QtQuick
import UI.Controls

// It drops down from its button, so that the middle of the map and the bullets stay in view.
Panel {
    width: 608
    border.color: Theme.muted

    component TeamTab: Button {
        id: tab

        property alias tint: frame.color

        width: (parent.width - parent.spacing) / 2
        height: parent.height

        Rectangle {
            id: frame

            objectName: "frame"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
            height: 10
            radius: 5
            visible: false
        }
    }

    Blocker {}
    Row {
        id: tabs

        objectName: "TabBar"
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: 12 }
        height: Theme.touchFight
        spacing: 12
        layoutDirection: Qt.RightToLeft

        TeamTab { objectName: "Tab1"; text: "红队"; tint: Theme.team1 }
        TeamTab { objectName: "Tab2"; text: "蓝队"; tint: Theme.team2 }
    }
    Item {
        objectName: "ResultPanel"
        anchors { fill: parent; margins: 12; topMargin: tabs.visible ? tabs.height + 20 : 12 }

        RecordTable { anchors.fill: parent; titles: ["编号", "玩家", "击杀", "阵亡", "净胜"] }
    }
}

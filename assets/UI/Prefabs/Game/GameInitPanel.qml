import QtQuick
import UI.Controls

Item {
    PageBody {
        TeamPicker { objectName: "GroupListPanel"; titles: ["红队", "蓝队"]; columns: 2; layoutDirection: Qt.RightToLeft }  // as in the match
        TeamPicker { objectName: "GroupListPanel1"; titles: ["参战玩家"]; columns: 1 }
        TeamPicker { objectName: "GroupListPanel4"; titles: ["第一队", "第二队", "第三队", "第四队"]; columns: 2 }
        TeamPicker { objectName: "GroupListPanel6"; titles: ["第一队", "第二队", "第三队", "第四队", "第五队", "第六队"]; columns: 3 }
    }

    Header {
        id: header

        objectName: "MenuPanel"
        title: "选择队伍"
        backName: "Back"

        Button { objectName: "RoomOwner"; text: "成为房主"; glyph: "crown" }
        Button { objectName: "StartBtn"; implicitWidth: 360; text: "开始游戏"; glyph: "play"; primary: true; visible: false }
        Button { objectName: "StartBtn2"; implicitWidth: 360; text: "加入游戏"; glyph: "play"; primary: true; visible: false }
    }
    Label {
        objectName: "Tip"
        anchors { right: header.right; rightMargin: 360 + Theme.gap; verticalCenter: header.verticalCenter }
        visible: false
        text: "游戏正在进行中，加入队伍后即可上场"
        color: Theme.accent
    }
}

import QtQuick
import UI.Controls
import "../Guide"

Item {
    Header {
        id: header

        objectName: "RuleMenuPanel"
        title: "规则"
        backName: "Back"

        Tab { objectName: "RuleList"; text: "六种玩法"; glyph: "target"; checked: types.visible }
        Tab { objectName: "RuleAdd"; text: "通用规则"; glyph: "rules"; checked: common.visible }
    }
    Item {
        anchors { top: header.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; margins: Theme.gap }
        width: 1728

        ScrollList {
            id: types

            objectName: "RuleListPanel"
            anchors.fill: parent

            Grid {
                x: 12
                columns: 2
                spacing: Theme.gap

                SurvivalLesson {}
                TeamLesson {}
                BombLesson {}
                CaptureLesson {}
                QuickLesson {}
                FreeLesson {}
            }
        }
        Column {
            id: common

            objectName: "RuleInfoListPanel"
            x: 12
            spacing: Theme.gap

            BasicLessons { id: basics }
            Panel {
                width: basics.width
                height: 192

                Icon { x: 40; anchors.verticalCenter: parent.verticalCenter; name: "shield"; size: 96; color: Theme.good }
                Label {
                    anchors { fill: parent; leftMargin: 176; rightMargin: Theme.margin }
                    wrapMode: Text.Wrap
                    text: "安全第一：只在划定的区域内活动，奔跑时不要看屏幕，听从工作人员指挥。\n公平对战：不得遮挡装备。命中、得分和胜负以游戏服务器的判定为准。"
                }
            }
        }
    }
}

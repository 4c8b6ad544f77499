import QtQuick
import QtQuick.Layouts
import UI.Controls

Modal {
    component Cell: ColumnLayout { spacing: 12 }
    component Caption: Label { size: Theme.textSmall; color: Theme.muted }
    component Rule: Toggle { width: 390 }

    Panel {
        objectName: "Panel"
        anchors.centerIn: parent
        width: 900
        height: form.height + 2 * Theme.margin

        ColumnLayout {
            id: form

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: 32

            Label { text: "地图属性"; size: Theme.textTitle; font.bold: true }
            Cell {
                objectName: "TitleCell"

                Caption { text: "地图名称" }
                InputField { objectName: "Value"; Layout.fillWidth: true; glyph: "map" }
            }
            Cell {
                objectName: "RuleCell"

                Caption { text: "适用玩法" }
                Grid {
                    objectName: "Types"
                    columns: 2

                    Rule { objectName: "1"; text: "荒野竞技" }
                    Rule { objectName: "2"; text: "团队竞技" }
                    Rule { objectName: "3"; text: "埋包竞技" }
                    Rule { objectName: "4"; text: "占点竞技" }
                }
            }
            RowLayout {
                objectName: "DownMenu"
                spacing: Theme.gap

                Button { objectName: "YesBtn"; Layout.fillWidth: true; text: "确定"; primary: true }
                Button { objectName: "CancelBtn"; Layout.fillWidth: true; text: "关闭" }
            }
        }
    }
}

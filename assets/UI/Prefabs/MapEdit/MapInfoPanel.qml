import QtQuick
import QtQuick.Layouts
import UI.Controls

FormDialog {
    component Cell: ColumnLayout { spacing: 12 }
    component Caption: Label { size: Theme.textSmall; color: Theme.muted }
    component Rule: Toggle { width: 400 }

    title: "地图属性"
    cardName: "Panel"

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
    AnswerRow {
        objectName: "DownMenu"
        yes.objectName: "YesBtn"
        no { objectName: "CancelBtn"; text: "关闭" }
    }
}

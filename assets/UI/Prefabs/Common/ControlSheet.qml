import QtQuick
import UI.Controls

// One of each control, for the gallery and the tests of the control set.
Page {
    Header {
        title: "控件"
        backName: "Back"

        Tab { objectName: "TabOne"; text: "全部"; checked: true }
        Tab { objectName: "TabTwo"; text: "团队竞技" }
    }

    Column {
        x: Theme.margin
        y: 160
        spacing: Theme.gap

        Row {
            spacing: Theme.gap

            Button { objectName: "Primary"; text: "开始游戏"; glyph: "play"; primary: true }
            Button { text: "删除"; glyph: "trash"; danger: true }
            Button { text: "不可用"; enabled: false }
        }
        InputField { objectName: "Name"; width: 720; glyph: "user"; placeholderText: "用户名" }
        InputField { width: 720; glyph: "lock"; masked: true; text: "secret" }
        Toggle { objectName: "Toggle"; text: "使用设备定位"; checked: true }
        Bar { objectName: "Bar"; width: 720; fill: 0.4; fillColor: Theme.good }
        Label { objectName: "Plain"; text: "普通文字" }
        MarkupLabel { objectName: "Markup" }
    }

    ScrollList { objectName: "List"; x: 860; y: 160; width: 480; height: 600; emptyText: "暂无记录" }
    RecyclingScroller { objectName: "Scroller"; x: 1380; y: 160; width: 480; height: 600 }
    MapObject {
        x: 1100
        y: 900
        scale: 40

        Icon { anchors.centerIn: parent; name: "pin"; size: 2 * 40 }
    }
}

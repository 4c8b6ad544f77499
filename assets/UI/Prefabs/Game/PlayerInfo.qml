import QtQuick
import UI.Controls

Plate {
    component Gauge: Item {
        property alias glyph: icon.name
        property alias tint: bar.fillColor
        readonly property alias fraction: bar.fill

        width: parent.width
        height: 40

        Icon { id: icon; anchors.verticalCenter: parent.verticalCenter; size: 36; color: bar.fillColor }
        Bar {
            id: bar

            objectName: "ProgressBar"
            anchors { left: parent.left; leftMargin: 46; right: parent.right; rightMargin: 150 }
            anchors.verticalCenter: parent.verticalCenter
            height: 26
            fill: 1

            Note {
                objectName: "Text"
                anchors { left: parent.right; verticalCenter: parent.verticalCenter }
                width: 150
                horizontalAlignment: Text.AlignRight
                font.bold: true
            }
        }
    }

    width: 540
    height: gauges.y + gauges.height + 10

    Panel {
        objectName: "Head"
        x: 14
        y: 14
        width: 116
        height: 116
        color: Theme.raised

        Picture { objectName: "Icon"; anchors { fill: parent; margins: 4 } }
    }
    Label {
        objectName: "Name"
        anchors { left: parent.left; leftMargin: 146; right: state.left; rightMargin: 12 }
        y: 8
        height: 46
        font.bold: true
    }
    Note {
        id: state

        objectName: "State"
        anchors { right: parent.right; rightMargin: 16 }
        y: 8
        height: 46
        text: "未准备"
        color: text === "活动中" ? Theme.good : text === "死亡" ? Theme.danger : Theme.accent
        font.bold: true
    }
    Item {
        objectName: "GroupState"
        x: 146
        y: 54

        Note {
            objectName: "Group"
            height: 40
            color: text.includes("红") ? Theme.team1 : text.includes("蓝") ? Theme.team2 : Theme.text
        }
        Note { objectName: "Index"; x: 180; height: 40 }
    }
    Item {
        objectName: "Battle"
        x: 146
        y: 94

        Note { height: 40; text: "击杀"; color: Theme.muted }
        Note { objectName: "Kill"; x: 72; height: 40; text: "0"; font.bold: true }
        Note { x: 180; height: 40; text: "阵亡"; color: Theme.muted }
        Note { objectName: "Death"; x: 252; height: 40; text: "0"; font.bold: true }
    }
    Column {
        id: gauges

        anchors { left: parent.left; right: parent.right; margins: 16 }
        y: 138

        Gauge { objectName: "ProgressBg"; glyph: "heart"; tint: fraction > 0.3 ? Theme.good : Theme.danger }
        Gauge { objectName: "ProgressSignal"; glyph: "signal"; tint: Theme.team2 }
    }
}

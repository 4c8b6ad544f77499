import QtQuick
import UI.Controls

LobbyDialog {
    title: "个人数据"
    closeName: "Close"
    cardSize: Qt.size(1500, 672)

    Grid {
        id: grid

        objectName: "Detail"
        anchors.fill: parent
        columns: 4
        spacing: Theme.gap

        Repeater {
            model: ["总场次", "胜场", "败场", "积分", "击杀", "被击杀", "输出伤害", "被击伤害"]

            Panel {
                objectName: "ScoreCell" + (index + 1)
                width: (grid.width - 3 * grid.spacing) / 4
                height: (grid.height - grid.spacing) / 2
                color: Theme.raised

                Label {
                    objectName: "Value"
                    anchors { fill: parent; margins: Theme.gap; bottomMargin: 80 }
                    horizontalAlignment: Text.AlignHCenter
                    size: 72
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.textSmall
                    font.bold: true
                    color: index === 3 ? Theme.accent : Theme.text
                }
                Label { anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 28 } text: modelData; color: Theme.muted }
            }
        }
    }
}

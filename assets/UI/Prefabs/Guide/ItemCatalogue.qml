import QtQuick
import UI.Controls

// Every item that a player can come across.
Grid {
    id: grid

    property int cellHeight: 156

    columns: 3
    spacing: 16

    Repeater {
        model: [
            [["helmet", "armor"], "头盔和护甲", "减轻伤害，走到上面即可换上更好的"],
            [["bag"], "背包", "等级越高，能带的东西越多"],
            [["clip"], "弹夹", "决定装弹量和换弹速度"],
            [["bulletarray"], "子弹", "走过时自动拾取，补充备用弹药"],
            [["bandage"], "绷带", "使用后逐渐恢复少量血量"],
            [["aidPacket", "medicalKit"], "急救包和医疗箱", "使用后逐渐恢复大量血量"],
            [["signalBattery"], "信号电池", "补回在安全区外损失的信号"],
            [["mine"], "地雷", "埋下后别人看不见，队友也会踩响"],
            [["mineFlag"], "探到的地雷", "“探雷”找出后，按住“排雷”清除"],
            [["C4"], "C4", "埋包竞技中由红队安放在埋包点"],
            [["realivecard"], "复活卡", "标出倒地的队友，走近后按住“救援”"],
            [["AirDropPoint"], "空投", "运输机会把物资投到这个位置"]
        ]

        Panel {
            id: card

            readonly property var pictures: modelData[0]

            width: (grid.width - 2 * grid.spacing) / 3
            height: grid.cellHeight
            color: Theme.raised

            Row {
                anchors { verticalCenter: parent.verticalCenter; horizontalCenter: parent.left; horizontalCenterOffset: 84 }
                spacing: -20

                Repeater {
                    model: card.pictures

                    Picture { width: card.pictures.length > 1 ? 78 : 116; height: width; path: "Pics/GameItems/" + modelData + ".png" }
                }
            }
            Column {
                anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; leftMargin: 168; rightMargin: 16 }

                Label { text: modelData[1]; font.bold: true }
                Label { width: parent.width; text: modelData[2]; wrapMode: Text.Wrap; lineHeight: 0.9; size: Theme.textSmall; color: Theme.muted }
            }
        }
    }
}

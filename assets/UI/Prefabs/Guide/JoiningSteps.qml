import QtQuick
import UI.Controls

Row {
    spacing: Theme.gap

    Repeater {
        model: [
            ["bluetooth", "连接设备", "打开装备电源和手机蓝牙，在大厅点击“连接设备”，按名称找到它并连接。"],
            ["pin", "选择房间", "点击“开始对战”，选择你所在的场地，再按玩法或编号找到房间，点击“进入房间”。"],
            ["team", "加入队伍", "在想去的队伍上点击“加入”。所有人都加入队伍后，对战才能开始。"],
            ["play", "开始游戏", "由一位玩家点击“成为房主”，再点击“开始游戏”，大家就会一起进入战场。"]
        ]

        Lesson {
            width: 408
            pictureHeight: 280
            title: modelData[1]
            text: modelData[2]

            Numeral { x: 16; y: 16; text: index + 1 }
            Rectangle {
                anchors.centerIn: parent
                width: 200
                height: width
                radius: width / 2
                color: Theme.panel
                border { color: Theme.accent; width: 4 }

                Icon { anchors.centerIn: parent; name: modelData[0]; size: 112 }
            }
        }
    }
}

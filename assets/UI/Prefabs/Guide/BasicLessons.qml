import QtQuick
import UI.Controls

Row {
    spacing: Theme.gap

    component Basic: Lesson { width: 552; pictureHeight: 300 }

    Basic {
        title: "准备上场"
        text: "使用地图的玩法，开局先沿引导线跑到出生点，再点击“准备”。显示“活动中”后枪就会解锁。"

        Sketch {
            anchors.fill: parent

            Sketch.Mark { item: "startpointa"; at: Qt.point(130, -30); size: 140 }
            Sketch.Trail { from: Qt.point(-140, 50); to: Qt.point(60, -14) }
            Sketch.Player { team: 1; number: "1"; at: Qt.point(-170, 60) }
        }
    }

    Basic {
        title: "命中"
        text: "瞄准对手的头盔或马甲。使用地图的玩法只计 30 米以内的命中；除自由对战外，队友之间没有伤害。"

        Sketch {
            anchors.fill: parent

            Sketch.Trail { from: Qt.point(-150, 20); to: Qt.point(160, 20); shot: true }
            Sketch.Player { team: 1; number: "1"; at: Qt.point(-180, 20) }
            Sketch.Player { team: 2; number: "2"; at: Qt.point(180, 20) }
            Label { x: -width / 2; y: -56; text: "30 米以内"; font.bold: true }
        }
    }

    Basic {
        title: "拾取"
        text: "10 米内的物品会出现在地图上，走到 3 米内就能在“附近物品”中点击拾取，再到“道具包”中使用。"

        Sketch {
            anchors.fill: parent

            Rectangle { anchors.centerIn: parent; width: 260; height: width; radius: width / 2; color: "transparent"; border { color: Theme.accent; width: 4 } }
            Sketch.Player { team: 1; number: "1"; at: Qt.point(0, 0) }
            Sketch.Mark { item: "aidPacket"; at: Qt.point(74, -44); size: 76 }
            Sketch.Mark { item: "bandage"; at: Qt.point(-62, 62); size: 76 }
            Sketch.Mark { item: "helmet"; at: Qt.point(200, 70); size: 76 }
        }
    }
}

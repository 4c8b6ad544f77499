import QtQuick
import UI.Controls

Lesson {
    title: "荒野竞技"
    text: "多支队伍争夺最后的胜利。安全区会不断缩小，圈外每 5 秒损失 5 点信号，白色虚线是下一个安全区。被击倒后请原地等待，队友走近并按住“救援”就能救起你。"

    Sketch {
        anchors.fill: parent

        Picture { anchors.centerIn: parent; width: 840; height: 340; path: "Pics/Guide/circle.png" }
        Sketch.Trail { from: Qt.point(-290, 60); to: Qt.point(-60, 20) }
        Sketch.Player { team: 1; number: "1"; at: Qt.point(-320, 66) }
        Sketch.Player { team: 2; number: "4"; at: Qt.point(150, -100) }
        Sketch.Player { team: 4; number: "7"; at: Qt.point(190, 90) }
        Sketch.Mark { item: "AirDropPoint"; at: Qt.point(30, 0); size: 96 }
        Sketch.Mark { item: "realivecard"; at: Qt.point(-130, -90); size: 72 }
    }
}

import QtQuick

Lesson {
    title: "团队竞技"
    text: "红蓝两队正面交锋，比拼击杀数。阵亡后枪会锁住，沿引导线回到本队的出生点，点击“复活”即可重新上场。"

    Sketch {
        anchors.fill: parent

        Sketch.Mark { item: "startpointa"; at: Qt.point(-320, 0) }
        Sketch.Mark { item: "startpointb"; at: Qt.point(320, 0) }
        Sketch.Trail { from: Qt.point(-70, -66); to: Qt.point(110, -96); shot: true }
        Sketch.Trail { from: Qt.point(130, 84); to: Qt.point(270, 30) }
        Sketch.Player { team: 1; number: "1"; at: Qt.point(-100, -60) }
        Sketch.Player { team: 1; number: "3"; at: Qt.point(-170, 90) }
        Sketch.Player { team: 2; number: "2"; at: Qt.point(130, -100) }
        Sketch.Player { team: 2; number: "4"; at: Qt.point(100, 96) }
    }
}

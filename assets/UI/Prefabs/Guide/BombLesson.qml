import QtQuick

Lesson {
    title: "埋包竞技"
    text: "分多个回合进行。红队带着 C4 进入埋包点，按住“埋包”安放；蓝队赶在爆炸前进入埋包点，按住“拆包”拆除。中途松手或出圈都要重来。"

    Sketch {
        anchors.fill: parent

        Sketch.Mark { item: "minepointa"; at: Qt.point(0, -76); size: 140 }
        Sketch.Mark { item: "minepointb"; at: Qt.point(130, 84); size: 140 }
        Sketch.Trail { from: Qt.point(-240, 20); to: Qt.point(-60, -56) }
        Sketch.Trail { from: Qt.point(270, -70); to: Qt.point(70, -76) }
        Sketch.Player { team: 1; number: "1"; at: Qt.point(-270, 34) }
        Sketch.Mark { item: "C4"; at: Qt.point(-316, 84); size: 80 }
        Sketch.Player { team: 2; number: "2"; at: Qt.point(300, -70) }
        Sketch.Player { team: 2; number: "4"; at: Qt.point(290, 90) }
    }
}

import QtQuick

Lesson {
    title: "占点竞技"
    text: "据点会在对战中开启。跑进开启的据点并守住它，为本队完成占领，左下角会显示占领方和进度。阵亡后回本队的出生点复活。"

    Sketch {
        anchors.fill: parent

        Sketch.Mark { item: "staypointa"; at: Qt.point(-220, -70); size: 140 }
        Sketch.Mark { item: "staypointb"; at: Qt.point(0, 70); size: 140 }
        Sketch.Mark { item: "staypointc"; at: Qt.point(230, -70); size: 140 }
        Sketch.Trail { from: Qt.point(-240, 104); to: Qt.point(-70, 80) }
        Sketch.Trail { from: Qt.point(260, 104); to: Qt.point(70, 80) }
        Sketch.Player { team: 1; number: "1"; at: Qt.point(-270, 108) }
        Sketch.Player { team: 1; number: "3"; at: Qt.point(-160, -30) }
        Sketch.Player { team: 2; number: "2"; at: Qt.point(290, 108) }
    }
}

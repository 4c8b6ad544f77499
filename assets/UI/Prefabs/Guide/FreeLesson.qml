import QtQuick
import UI.Controls

Lesson {
    title: "自由对战"
    text: "各自为战，场上的每个人都是对手，比拼个人击杀数。和速战速决一样不用定位，倒计时后复活，换弹次数不限，随时可以加入。"

    Sketch {
        anchors.fill: parent

        Sketch.Trail { from: Qt.point(-230, -64); to: Qt.point(-10, -110); shot: true }
        Sketch.Trail { from: Qt.point(50, -104); to: Qt.point(260, -10); shot: true }
        Sketch.Trail { from: Qt.point(240, 16); to: Qt.point(60, 104); shot: true }
        Sketch.Trail { from: Qt.point(0, 112); to: Qt.point(-200, 84); shot: true }
        Sketch.Player { team: 1; number: "1"; at: Qt.point(-260, -58) }
        Sketch.Player { team: 2; number: "2"; at: Qt.point(20, -116) }
        Sketch.Player { team: 3; number: "3"; at: Qt.point(270, 0) }
        Sketch.Player { team: 4; number: "4"; at: Qt.point(30, 116) }
        Sketch.Player { team: 6; number: "5"; at: Qt.point(-220, 80) }
        Icon { name: "target"; x: -42; y: -48; size: 96; color: Theme.accent }
    }
}

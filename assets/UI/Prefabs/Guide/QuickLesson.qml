import QtQuick
import UI.Controls

Lesson {
    title: "速战速决"
    text: "不用地图和定位，红蓝两队在限定时间内比拼击杀数。阵亡后倒计时结束就会复活，换弹次数不限。对战开始后也可以加入。"

    Sketch {
        anchors.fill: parent

        Sketch.Trail { from: Qt.point(-200, -70); to: Qt.point(210, -110); shot: true }
        Sketch.Trail { from: Qt.point(200, 100); to: Qt.point(-210, 70); shot: true }
        Sketch.Player { team: 1; number: "1"; at: Qt.point(-230, -68) }
        Sketch.Player { team: 1; number: "3"; at: Qt.point(-240, 68) }
        Sketch.Player { team: 2; number: "2"; at: Qt.point(240, -112) }
        Sketch.Player { team: 2; number: "4"; at: Qt.point(230, 102) }
        Icon { name: "clock"; x: -52; y: -56; size: 104; color: Theme.accent }
    }
}

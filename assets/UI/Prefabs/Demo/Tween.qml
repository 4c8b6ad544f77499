import QtQuick
import UI.Controls

Backdrop {
    Header { title: "旋转动画" }
    Picture { objectName: "btnBegin"; anchors.centerIn: parent; width: 360; height: 360; path: "Pics/Common/logo.png" }
}

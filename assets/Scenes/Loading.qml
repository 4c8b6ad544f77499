import QtQuick
import UI.Controls

Backdrop {
    Picture {
        anchors { centerIn: parent; verticalCenterOffset: -80 }
        width: 280
        height: 280
        path: "Pics/Common/logo.png"
    }
}

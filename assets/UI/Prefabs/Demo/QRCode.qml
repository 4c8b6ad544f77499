import QtQuick
import UI.Controls

Backdrop {
    id: root

    signal escaped

    component Frame: Panel {
        property alias pictureName: picture.objectName
        property alias caption: caption.text

        height: 600

        Picture { id: picture; anchors { fill: parent; margins: Theme.gap; bottomMargin: 96 } }
        Label { id: caption; anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; margins: Theme.gap } }
    }

    Header { title: "二维码" }
    Shortcut { sequences: ["Esc", "Back"]; onActivated: root.escaped() }

    Row {
        anchors.centerIn: parent
        spacing: Theme.margin

        Frame { width: 720; pictureName: "CameraTexture"; caption: "摄像头：识别结果写入日志" }
        Frame { width: 528; pictureName: "QRCode"; caption: "按返回键生成" }
    }
}

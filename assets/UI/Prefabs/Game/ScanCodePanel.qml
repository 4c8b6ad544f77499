import QtQuick
import QtQuick.Layouts
import UI.Controls
import "../Gear"

Page {
    Header {
        id: bar

        backName: "backBtn"
        title: "扫码连接"

        Button { objectName: "reScanBtn"; glyph: "refresh"; text: "重新扫描" }
    }

    ColumnLayout {
        anchors { top: bar.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap }
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1400
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            Layout.fillHeight: true

            Column {
                anchors.centerIn: parent
                spacing: Theme.gap

                Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "qr"; size: 128; color: Theme.muted }
                Label { text: "没有相机画面"; color: Theme.muted }
            }
            Picture {
                objectName: "ScanScreen"
                anchors { fill: parent; margins: 12 }
                mipmap: false
                cache: false
            }
        }
        Label { Layout.alignment: Qt.AlignHCenter; text: "把设备上的二维码对准相机"; color: Theme.muted }
        DeviceRow { Layout.fillWidth: true }
        GameDevicePanel { Layout.fillWidth: true; detailed: true }
    }
}

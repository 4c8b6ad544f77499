import QtQuick
import QtQuick.Layouts
import UI.Controls

Page {
    objectName: "DeviceInfoPanel"

    Header {
        id: bar

        objectName: "Top"
        title: "设备终端"

        Label { objectName: "Status"; text: "断开连接"; color: Theme.muted }
        Button { objectName: "Clear"; glyph: "trash"; text: "清屏" }
        Button { objectName: "Reconnect"; glyph: "refresh"; text: "重连" }
    }

    ColumnLayout {
        anchors { left: bar.left; right: bar.right; top: bar.bottom; bottom: parent.bottom }
        anchors { topMargin: Theme.gap; bottomMargin: Theme.margin }
        spacing: Theme.gap

        RowLayout {
            objectName: "Top2"
            spacing: Theme.margin

            Toggle { objectName: "Recv"; text: "十六进制接收" }
            Toggle { objectName: "Send"; Layout.fillWidth: true; text: "十六进制发送" }
            Label { text: "自动发送间隔（秒）"; color: Theme.muted }
            InputField { objectName: "AutoSend"; implicitWidth: 200; text: "10" }
        }
        Panel {
            objectName: "Middle"
            Layout.fillWidth: true
            Layout.fillHeight: true

            Scroller {
                anchors { fill: parent; margins: Theme.gap }
                contentHeight: received.height

                Label { id: received; objectName: "RecvContent"; width: parent.width; wrapMode: Text.WrapAnywhere }
            }
        }
        RowLayout {
            objectName: "Bottom"
            spacing: Theme.gap

            Toggle { objectName: "Auto"; text: "自动发送" }
            InputField { objectName: "SendContent"; Layout.fillWidth: true; placeholderText: "要发送的内容" }
            Button { objectName: "Send"; text: "发送"; primary: true }
        }
    }
}

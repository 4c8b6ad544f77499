import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import UI.Controls

Page {
    // One line of a sub-page. Its children are its buttons.
    component Line: RowLayout {
        property alias title: heading.text

        width: parent.width
        spacing: Theme.gap

        Label { id: heading; Layout.preferredWidth: 220; color: Theme.muted }
    }

    // Unlike an InputField it can show two lines.
    component Value: T.TextArea {
        id: field

        objectName: "Value"
        Layout.fillWidth: true
        implicitHeight: Math.max(Theme.touch, contentHeight + 2 * padding)
        padding: 20
        verticalAlignment: TextEdit.AlignVCenter
        wrapMode: TextEdit.WrapAnywhere
        textFormat: TextEdit.PlainText
        color: Theme.text
        selectionColor: Theme.accent
        selectedTextColor: Theme.accentText
        font { family: Theme.fontFamily; pixelSize: Theme.textBody }
        placeholderText: "等待设备上报"

        background: Panel {
            color: Theme.backdrop
            border.color: field.activeFocus ? Theme.accent : Theme.line

            Label {
                anchors { fill: parent; margins: field.padding }
                visible: !field.length && !field.preeditText
                text: field.placeholderText
                color: Theme.muted
            }
        }
    }

    component SubPage: Column {
        anchors { top: tabs.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: 1400
        spacing: Theme.gap
    }

    component Fix: Label { text: "--" }

    objectName: "DeviceCmdPanel"

    Item {
        id: tabs

        objectName: "CmdMenuPanel"
        width: parent.width
        height: 260

        Header {
            backName: "Back"
            title: "设备测试"

            Label { objectName: "Status"; text: "未连接设备"; color: Theme.muted }
            Button { objectName: "Reconnect"; glyph: "refresh"; text: "重连" }
        }
        Row {
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
            spacing: Theme.gap

            Button { objectName: "RuntimeStatus"; width: 320; text: "实时状态"; primary: statusPage.visible }
            Button { objectName: "SetStatus"; width: 320; text: "查询与发送"; primary: !statusPage.visible }
        }
    }

    SubPage {
        objectName: "CmdSetPanel"

        Line {
            objectName: "Hardware"
            title: "硬件版本"

            Value { placeholderText: "尚未读取" }
            Button { objectName: "GetValue"; text: "读取" }
        }
        Line {
            objectName: "DeviceState"
            title: "设备状态"

            Value { placeholderText: "尚未读取" }
            Button { objectName: "GetValue"; text: "读取" }
        }
        Line {
            objectName: "DataSend"
            title: "发送数据"

            Value { placeholderText: "十六进制的整帧，如 55aa010102fe" }
            Button { objectName: "SetValue"; text: "发送" }
        }
    }

    SubPage {
        id: statusPage

        objectName: "CmdStatusPanel"

        Line { objectName: "Shot"; title: "被击中"; Value {} }
        Line { objectName: "Bullet"; title: "子弹"; Value {} }
        Line { objectName: "State"; title: "故障位"; Value {} }
        Line {
            objectName: "GPS"
            title: "定位"

            Panel {
                Layout.fillWidth: true
                implicitHeight: 160

                GridLayout {
                    anchors { fill: parent; margins: 20 }
                    columns: 5
                    columnSpacing: Theme.gap

                    Label { text: "经度"; color: Theme.muted }
                    Fix { objectName: "Lon"; Layout.preferredWidth: 220 }
                    Fix { objectName: "LongValue"; Layout.preferredWidth: 200; text: "" }
                    Label { text: "日期"; color: Theme.muted }
                    Fix { objectName: "Date"; Layout.fillWidth: true }

                    Label { text: "纬度"; color: Theme.muted }
                    Fix { objectName: "Lat" }
                    Fix { objectName: "LatValue"; text: "" }
                    Label { text: "时间"; color: Theme.muted }
                    Fix { objectName: "Time" }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import UI.Controls

// The list of gear nearby. In a match it ends in two answers, in place of the way back.
Item {
    id: page

    property bool inMatch: false

    objectName: "SearchBluetoothPanel"
    anchors.fill: parent

    RowLayout {
        id: bar

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin; topMargin: Theme.gap }
        spacing: Theme.gap

        Button { objectName: "CloseBtn"; glyph: "back"; visible: !page.inMatch }
        Label {
            Layout.fillWidth: true
            text: page.inMatch ? "更换设备" : "连接设备"
            size: Theme.textTitle
            font.bold: true
        }
        Button { objectName: "ScanCodeBtn"; glyph: "qr"; text: "扫码" }
        Button { objectName: "TestBtn"; glyph: "wrench"; text: "测试"; visible: !page.inMatch }
        Button { objectName: "SearchBtn"; glyph: "search"; text: "搜索"; primary: !page.inMatch }
    }

    ColumnLayout {
        anchors { top: bar.bottom; bottom: parent.bottom; margins: Theme.margin; topMargin: Theme.gap }
        anchors.horizontalCenter: parent.horizontalCenter
        width: 1400
        spacing: Theme.gap

        Label {
            Layout.fillWidth: true
            text: "打开设备电源，按名称找到自己的设备并连接。要换一套设备，请先断开，再搜索。"
            size: Theme.textSmall
            color: Theme.muted
        }
        Item {
            objectName: "ScrollList"
            Layout.fillWidth: true
            Layout.fillHeight: true

            ScrollList {
                objectName: "Viewport"
                anchors.fill: parent
                emptyText: "还没有找到设备。请确认手机蓝牙已打开，再点“搜索”。"
            }
        }
        GameDevicePanel { Layout.fillWidth: true; detailed: true }
        Row {
            Layout.alignment: Qt.AlignHCenter
            visible: page.inMatch
            spacing: Theme.margin

            Button { objectName: "noBtn"; width: 320; height: Theme.touchFight; text: "取消" }
            Button { objectName: "yesBtn"; width: 320; height: Theme.touchFight; text: "确定"; primary: true }
        }
    }
}

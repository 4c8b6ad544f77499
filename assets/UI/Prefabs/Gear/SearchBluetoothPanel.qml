import QtQuick
import QtQuick.Layouts
import UI.Controls

// The list of gear nearby. In a match it ends in two answers, in place of the way back.
Item {
    id: page

    property bool inMatch: false

    objectName: "SearchBluetoothPanel"
    anchors.fill: parent

    Header {
        title: page.inMatch ? "更换设备" : "连接设备"
        backName: "CloseBtn"
        hasBack: !page.inMatch

        Button { objectName: "ScanCodeBtn"; glyph: "qr"; text: "扫码" }
        Button { objectName: "TestBtn"; glyph: "wrench"; text: "测试"; visible: !page.inMatch }
        Button { objectName: "SearchBtn"; glyph: "search"; text: "搜索"; primary: !page.inMatch }
    }
    PageBody {
        ColumnLayout {
            anchors.fill: parent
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
            AnswerRow {
                Layout.alignment: Qt.AlignRight
                Layout.maximumWidth: 804
                implicitHeight: Theme.touchFight
                visible: page.inMatch
                yes.objectName: "yesBtn"
                no.objectName: "noBtn"
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import UI.Controls

Panel {
    objectName: "DeviceCell"
    implicitHeight: 152
    border.color: status.visible ? Theme.good : Theme.line

    RowLayout {
        anchors { fill: parent; leftMargin: 32; rightMargin: 32 }
        spacing: Theme.gap

        Icon { name: "bluetooth"; size: 64; color: status.visible ? Theme.good : Theme.muted }
        ColumnLayout {
            spacing: 0

            Label { objectName: "Name"; Layout.fillWidth: true; size: Theme.textHeading; font.bold: true }
            Label { objectName: "Address"; Layout.fillWidth: true; size: Theme.textSmall; color: Theme.muted }
        }
        Button { id: status; objectName: "Status"; text: "状态" }
        Button { objectName: "Connect"; text: "连接"; danger: status.visible }
    }
}

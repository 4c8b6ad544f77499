import QtQuick
import UI.Controls

Modal {
    Panel {
        objectName: "MenuPanel"
        anchors.centerIn: parent
        width: 720
        height: entries.height + 2 * Theme.margin

        Column {
            id: entries

            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            component Entry: Button { width: parent.width; height: Theme.touchFight }

            Column {
                objectName: "RoomIndex"
                width: parent.width

                Label { anchors.horizontalCenter: parent.horizontalCenter; text: "游戏菜单"; size: Theme.textTitle; font.bold: true }
                Label { objectName: "Value"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.muted }
            }
            Entry { objectName: "CloseBtn"; glyph: "play"; text: "继续游戏"; primary: true }
            Entry { objectName: "ChangeDeviceBtn"; glyph: "bluetooth"; text: "更换设备" }
            Entry { objectName: "ExitBtn"; glyph: "exit"; text: "退出游戏"; danger: true }
        }
    }
}

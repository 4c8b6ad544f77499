import QtQuick
import QtQuick.Layouts
import UI.Controls

FormDialog {
    component Entry: Button { Layout.fillWidth: true; implicitHeight: Theme.touchFight }

    title: "游戏菜单"
    cardName: "MenuPanel"
    cardWidth: 720

    RowLayout {
        objectName: "RoomIndex"

        Label { objectName: "Value"; Layout.fillWidth: true; color: Theme.muted }
    }
    Entry { objectName: "CloseBtn"; glyph: "play"; text: "继续游戏"; primary: true }
    Entry { objectName: "ChangeDeviceBtn"; glyph: "bluetooth"; text: "更换设备" }
    Entry { objectName: "ExitBtn"; glyph: "exit"; text: "退出游戏"; danger: true }
}

import QtQuick
import QtQuick.Layouts
import UI.Controls

Modal {
    Panel {
        anchors.centerIn: parent
        width: 900
        height: form.height + 2 * Theme.margin

        ColumnLayout {
            id: form

            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.margin }
            spacing: Theme.gap

            Label { text: "场地管理员登录"; size: Theme.textTitle; font.bold: true }
            Label { text: "编辑地图需要场地的管理员账号"; size: Theme.textSmall; color: Theme.muted }
            InputField { objectName: "Name"; Layout.fillWidth: true; glyph: "user"; placeholderText: "管理员账号" }
            InputField { objectName: "Password"; Layout.fillWidth: true; glyph: "lock"; placeholderText: "密码"; masked: true }
            RowLayout {
                Layout.topMargin: Theme.gap
                spacing: Theme.gap

                Button { objectName: "LoginBtn"; Layout.fillWidth: true; text: "登录"; primary: true }
                Button { objectName: "CancelBtn"; Layout.fillWidth: true; text: "取消" }
            }
        }
    }
}

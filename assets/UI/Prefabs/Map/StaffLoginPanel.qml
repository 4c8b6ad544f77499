import QtQuick
import QtQuick.Layouts
import UI.Controls

FormDialog {
    title: "场地管理员登录"

    Label { text: "编辑地图需要场地的管理员账号"; size: Theme.textSmall; color: Theme.muted }
    InputField { objectName: "Name"; Layout.fillWidth: true; glyph: "user"; placeholderText: "管理员账号" }
    InputField { objectName: "Password"; Layout.fillWidth: true; glyph: "lock"; placeholderText: "密码"; masked: true }
    AnswerRow {
        Layout.topMargin: Theme.gap
        yes { objectName: "LoginBtn"; text: "登录" }
        no.objectName: "CancelBtn"
    }
}

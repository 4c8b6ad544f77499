import QtQuick
import UI.Controls

Column {
    id: form

    spacing: Theme.gap

    Label { text: "账号登录"; size: Theme.textTitle; font.bold: true }
    InputField {
        objectName: "UserName"
        width: form.width
        glyph: "user"
        placeholderText: "用户名或手机号"
        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
    }
    InputField { objectName: "Password"; width: form.width; glyph: "lock"; placeholderText: "密码"; masked: true }
    Button { objectName: "Login"; width: form.width; text: "登录"; primary: true }
    Button { objectName: "Register"; width: form.width; text: "注册新账号" }
    Label { width: form.width; horizontalAlignment: Text.AlignHCenter; text: "其他登录方式"; size: Theme.textSmall; color: Theme.muted }
    Row {
        spacing: Theme.gap

        Button { objectName: "Wechat"; width: (form.width - Theme.gap) / 2; text: "微信"; glyph: "chat" }
        Button { objectName: "QQ"; width: (form.width - Theme.gap) / 2; text: "QQ"; glyph: "user" }
    }
}

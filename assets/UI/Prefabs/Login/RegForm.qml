import QtQuick
import UI.Controls

Column {
    id: form

    spacing: 20

    Label { text: "注册新账号"; size: Theme.textTitle; font.bold: true }
    InputField { objectName: "UserName"; width: form.width; glyph: "user"; placeholderText: "手机号"; inputMethodHints: Qt.ImhDigitsOnly }
    Row {
        spacing: Theme.gap

        InputField {
            objectName: "Code"
            width: form.width - getCode.width - Theme.gap
            glyph: "mail"
            placeholderText: "短信验证码"
            inputMethodHints: Qt.ImhDigitsOnly
        }
        Button { id: getCode; objectName: "GetCode"; width: 260; text: "获取验证码" }
    }
    InputField { objectName: "Password"; width: form.width; glyph: "lock"; placeholderText: "密码"; masked: true }
    InputField { objectName: "Password2"; width: form.width; glyph: "lock"; placeholderText: "再次输入密码"; masked: true }
    Item {
        objectName: "Privace"
        width: form.width
        height: Theme.touch

        Toggle { objectName: "Toggle"; text: "我已阅读并同意服务条款"; size: Theme.textSmall }
        Button { objectName: "View"; anchors.right: parent.right; text: "查看"; size: Theme.textSmall }
    }
    AnswerRow {
        width: form.width
        yes { objectName: "Reg"; text: "注册" }
        no.objectName: "Cancel"
    }
}

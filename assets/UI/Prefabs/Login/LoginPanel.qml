import QtQuick
import UI.Controls

Item {
    Item {
        anchors.fill: parent
        enabled: !consent.visible && !privacy.visible  // or the Tab key would reach under them

        Column {
            anchors { left: parent.left; right: card.left; verticalCenter: parent.verticalCenter }
            spacing: 12

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 320; height: 320; path: "Pics/Common/logo.png" }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "真人对战"; size: Theme.textDisplay; font.bold: true; font.letterSpacing: 12 }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "真实场地 · 实时地图 · 团队作战"; color: Theme.muted }
        }

        Panel {
            id: card

            anchors { right: parent.right; rightMargin: parent.width * 0.08; verticalCenter: parent.verticalCenter; verticalCenterOffset: -48 }
            width: 800
            height: (regForm.visible ? regForm.height : loginForm.height) + 2 * Theme.margin

            LoginForm { id: loginForm; objectName: "LoginForm"; x: Theme.margin; y: x; width: card.width - 2 * x }
            RegForm { id: regForm; objectName: "RegForm"; x: Theme.margin; y: x; width: loginForm.width; visible: false }
        }

        Row {
            objectName: "ServerList"
            anchors { left: parent.left; top: parent.top; margins: Theme.margin }
            spacing: 12

            Repeater {
                model: ["正式服", "测试服 1", "测试服 2", "测试服 3"]

                Tab { objectName: "Server" + (index + 1); text: modelData; size: Theme.textSmall; visible: false }
            }
        }
        Item {
            objectName: "Version"
            anchors { left: parent.left; bottom: parent.bottom; leftMargin: Theme.margin; bottomMargin: Theme.gap }
            height: Theme.touch

            MarkupLabel { objectName: "Value"; height: parent.height; size: Theme.textSmall }
        }
        Button {
            objectName: "privacyBtn"
            anchors { horizontalCenter: card.horizontalCenter; top: card.bottom; topMargin: 12 }
            text: "隐私政策与服务条款"
            glyph: "shield"
            size: Theme.textSmall
            flat: true
        }
    }

    Modal {
        id: consent

        objectName: "PrivacyPopPanel"
        enabled: !privacy.visible
        visible: false

        Panel {
            objectName: "bg"
            anchors.centerIn: parent
            width: 1160
            height: column.height + 2 * Theme.margin

            Column {
                id: column

                x: Theme.margin
                y: x
                width: parent.width - 2 * x
                spacing: 32

                Label { text: "欢迎来到真人对战"; size: Theme.textTitle; font.bold: true }
                ConsentSummary { width: parent.width }
                Button { objectName: "viewBtn"; width: parent.width; text: "阅读隐私政策与服务条款"; glyph: "shield" }
                Row {
                    spacing: Theme.gap

                    Button { objectName: "disagreeBtn"; width: (column.width - Theme.gap) / 2; text: "不同意并退出" }
                    Button { objectName: "agreeBtn"; width: (column.width - Theme.gap) / 2; text: "同意并继续"; primary: true }
                }
            }
        }
    }

    PrivacyText { id: privacy; objectName: "Privacy"; visible: false }
}

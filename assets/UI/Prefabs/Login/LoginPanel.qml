import QtQuick
import QtQuick.Layouts
import UI.Controls

Item {
    Item {
        anchors.fill: parent
        enabled: !consent.visible && !privacy.visible  // or the Tab key would reach under them

        Column {
            anchors { left: parent.left; right: card.left; verticalCenter: parent.verticalCenter }
            spacing: 12

            // Made at the size it is drawn, so that nothing on the first screen needs mipmaps.
            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 320; height: 320; sourceSize: Qt.size(width, height); mipmap: false; path: "Pics/Common/logo.png" }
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

    FormDialog {
        id: consent

        objectName: "PrivacyPopPanel"
        title: "欢迎来到真人对战"
        cardName: "bg"
        cardWidth: 1160
        enabled: !privacy.visible
        visible: false

        ConsentSummary { Layout.fillWidth: true }
        Button { objectName: "viewBtn"; Layout.fillWidth: true; text: "阅读隐私政策与服务条款"; glyph: "shield" }
        AnswerRow {
            yes { objectName: "agreeBtn"; text: "同意并继续" }
            no { objectName: "disagreeBtn"; text: "不同意并退出" }
        }
    }

    PrivacyText { id: privacy; objectName: "Privacy"; visible: false }
}

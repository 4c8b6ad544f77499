import QtQuick
import UI.Controls
import "../Login"

Item {
    Item {
        objectName: "PrivacyNoticePanel"
        anchors.fill: parent

        Column {
            id: column

            anchors.centerIn: parent
            width: 888
            spacing: 32

            Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 320; height: 320; path: "Pics/Common/logo.png" }
            Label { anchors.horizontalCenter: parent.horizontalCenter; text: "欢迎来到真人对战"; size: 72; font.bold: true }
            ConsentSummary { width: column.width; bottomPadding: Theme.margin }
            Button { objectName: "CheckBtn"; width: column.width; height: 128; text: "阅读隐私政策与服务条款"; glyph: "shield" }
            Button { objectName: "AgreeBtn"; width: column.width; height: 128; text: "同意并继续"; primary: true }
            Button { objectName: "ExitBtn"; width: column.width; height: 128; text: "不同意并退出" }
        }
    }
    Item {
        objectName: "PrivacyContentPanel"
        anchors.fill: parent

        PrivacyText { objectName: "Privacy" }
    }
}

import QtQuick
import UI.Controls

LobbyDialog {
    title: "好友"
    cardSize: Qt.size(1100, 640)

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap

        Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "team"; size: 128; color: Theme.accent }
        Label { anchors.horizontalCenter: parent.horizontalCenter; text: "和朋友一起上场"; size: Theme.textTitle; font.bold: true }
        Label {
            horizontalAlignment: Text.AlignHCenter
            text: "把房间编号告诉朋友，他们在房间列表中搜索编号，\n就能进入同一个房间，加入你的队伍。"
            color: Theme.muted
        }
    }
}

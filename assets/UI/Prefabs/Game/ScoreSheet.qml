import QtQuick
import UI.Controls

// One value for each team.
Sheet {
    width: 680
    height: 278

    component Score: Rectangle {
        property alias team: name.text
        property alias tint: name.color

        width: (parent.width - 72) / 2
        height: parent.height
        radius: Theme.radius
        color: Theme.raised

        Note { id: name; anchors.horizontalCenter: parent.horizontalCenter; y: 6; font.bold: true }
        Label {
            objectName: "Value"
            anchors { fill: parent; topMargin: 40 }
            horizontalAlignment: Text.AlignHCenter
            text: "0"
            size: 84
            font.bold: true
            color: name.color
        }
    }

    Score { objectName: "Left"; team: "蓝队"; tint: Theme.team2 }
    Label { anchors.centerIn: parent; text: ":"; size: 72; color: Theme.muted }
    Score { objectName: "Right"; anchors.right: parent.right; team: "红队"; tint: Theme.team1 }
}

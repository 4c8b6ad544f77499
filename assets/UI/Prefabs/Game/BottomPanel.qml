import QtQuick
import UI.Controls

// What the player wears, the bullets and the gear's name.
Plate {
    readonly property alias bullets: inClip.text

    component Slot: Item {
        property alias picture: picture.path
        property alias name: label.text
        property bool hasValue: true

        width: 164
        height: parent.height

        Picture { id: picture; x: parent.hasValue ? 10 : (parent.width - width) / 2; y: 14; width: 64; height: 64 }
        MarkupLabel { objectName: "Value"; x: 80; y: 14; width: 80; height: 64; visible: parent.hasValue; text: "–"; font.bold: true }
        MarkupLabel {
            id: label

            objectName: "Name"
            x: 6
            y: 80
            width: parent.width - 12
            horizontalAlignment: Text.AlignHCenter
            size: Theme.textSmall
            color: Theme.muted
        }
        Rectangle { x: parent.width - 1; y: 18; width: 2; height: parent.height - 36; color: Theme.line }
    }

    width: 772
    height: 132

    Row {
        height: parent.height

        Slot { objectName: "Helmet"; picture: "Pics/GameItems/helmet.png"; name: "头盔" }
        Slot { objectName: "Armor"; picture: "Pics/GameItems/armor.png"; name: "护甲" }
        Slot { objectName: "Clip"; picture: "Pics/GameItems/clip.png"; name: "弹夹"; hasValue: false }
        Item {
            objectName: "NewInfo"
            width: 280
            height: parent.height

            Row {
                objectName: "Bullet"
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: 6

                Label { id: inClip; objectName: "Num"; height: 84; text: "0"; size: 68; font.bold: true; color: Theme.accent }
                Label { anchors.baseline: inClip.baseline; text: "/"; color: Theme.muted }
                Label { objectName: "Total"; anchors.baseline: inClip.baseline; text: "0" }
            }
            Row {
                objectName: "Device"
                anchors.horizontalCenter: parent.horizontalCenter
                y: 80
                spacing: 4

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "bluetooth"; size: 30; color: Theme.muted }
                Note { objectName: "Num"; width: Math.min(implicitWidth, 226); text: "未连接"; color: Theme.muted }
            }
        }
    }
}

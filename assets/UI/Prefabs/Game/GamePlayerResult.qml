import QtQuick
import UI.Controls

Sheet {
    title: "本局战绩"
    width: 900
    height: 856

    component Total: Panel {
        property alias tint: name.color

        width: (parent.width - 110) / 2
        height: parent.height
        color: Theme.backdrop
        border { color: tint; width: win.visible ? 5 : 2 }

        Row {
            anchors.centerIn: parent
            spacing: 12

            Icon { id: win; objectName: "Win"; anchors.verticalCenter: parent.verticalCenter; visible: false; name: "trophy"; color: Theme.accent; size: 52 }
            Label { id: name; objectName: "Name"; font.bold: true }
        }
    }

    Item {
        id: groups

        objectName: "Groups"
        width: parent.width
        height: visible ? 96 : 0

        Total { objectName: "Left"; tint: Theme.team2 }
        Total { objectName: "Right"; anchors.right: parent.right; tint: Theme.team1 }
        Label { id: draw; objectName: "DogFall"; anchors.centerIn: parent; visible: false; text: "平局"; color: Theme.accent; font.bold: true }
        Label { anchors.centerIn: parent; visible: !draw.visible; text: "VS"; color: Theme.muted; font.bold: true }
    }
    RecordTable {
        anchors { fill: parent; topMargin: groups.visible ? groups.height + 12 : 0 }
        titles: ["名次", "玩家", "击杀", "伤害", "总分"]
    }
}

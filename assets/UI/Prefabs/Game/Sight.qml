import QtQuick
import UI.Controls

// Takes the map's place in the game types without positions, and repeats the bullet count at arm's-length size.
Item {
    property alias bullets: count.text

    Backdrop {}
    Picture { anchors.centerIn: parent; width: 700; height: 700; path: "Pics/Game/sight.png" }
    Label { id: count; anchors.centerIn: parent; height: 170; size: 170; font.bold: true; color: Theme.accent }
    Label { anchors { top: count.bottom; topMargin: 12; horizontalCenter: parent.horizontalCenter } text: "弹夹余弹"; color: Theme.muted }
}

import QtQuick
import UI.Controls

// A patch of a venue's map, for a picture of the game. Its children stand around its centre.
Item {
    default property alias content: centre.data

    component Mark: Picture {
        property string item
        property point at
        property int size: 112

        x: at.x - size / 2
        y: at.y - size / 2
        width: size
        height: size
        path: "Pics/GameItems/" + item + ".png"
    }
    component Player: Rectangle {
        property int team
        property alias number: digits.text
        property point at

        x: at.x - radius
        y: at.y - radius
        width: 60
        height: width
        radius: width / 2
        color: Theme.teamColor(team)
        border { color: Theme.text; width: 4 }

        Label { id: digits; anchors.centerIn: parent; size: Theme.textSmall; font.bold: true; color: Theme.accentText }
    }
    // Dots for a way to walk, dashes for a shot.
    component Trail: Row {
        id: trail

        property point from
        property point to
        property bool shot: false

        x: from.x
        y: from.y - height / 2
        spacing: 12
        transformOrigin: Item.Left
        rotation: Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI

        Repeater {
            model: Math.floor(Math.hypot(trail.to.x - trail.from.x, trail.to.y - trail.from.y) / (trail.shot ? 38 : 22))

            Rectangle { width: trail.shot ? 26 : 10; height: trail.shot ? 5 : 10; radius: 5; color: trail.shot ? Theme.text : Theme.accent }
        }
    }

    clip: true

    data: [
        Picture { anchors.fill: parent; path: "Pics/Guide/ground.png"; fillMode: Image.PreserveAspectCrop },
        Item { id: centre; anchors.centerIn: parent }
    ]
}

import QtQuick
import UI.Controls

// An item's picture on a dark badge, which stands out on any ground. There can be hundreds: keep it light.
MapObject {
    id: item

    property string picture
    property real size: 4.2  // metres

    Picture {
        objectName: "icon"
        path: "Pics/GameItems/badge.png"
        x: -width / 2
        y: -width / 2
        width: item.size * item.metre
        height: width

        Picture {
            path: "Pics/GameItems/" + item.picture + ".png"
            width: parent.width
            height: width
            scale: 0.74
        }
    }
}

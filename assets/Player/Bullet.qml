import QtQuick
import UI.Controls

// A tracer that flies along x.
MapObject {
    z: 15

    Rectangle {
        x: -width + height / 2
        y: -height / 2
        width: 110
        height: 26
        radius: height / 2
        color: Theme.accent
        border.color: Theme.backdrop
        border.width: 5
    }
}

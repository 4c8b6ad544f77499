import QtQuick
import UI.Controls

// A dotted line, half a metre wide inside its dark rim, from its origin along x.
MapObject {
    id: line

    property real length: 0  // metres
    property alias dot: dots.path

    Picture {
        id: dots

        // The dots are laid from the far end, so that they stand still on the ground as the player walks.
        x: line.length * line.metre
        y: -height / 2
        width: x / scale
        height: 64
        scale: 0.5
        rotation: 180
        transformOrigin: Item.Left
        fillMode: Image.Tile
        horizontalAlignment: Image.AlignLeft
    }
}

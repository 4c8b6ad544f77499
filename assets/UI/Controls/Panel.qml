import QtQuick

// A rounded ground inside a border, under a card or a control. Its children are not the ground's, so they never turn.
Item {
    property alias color: ground.color
    property alias radius: ground.radius
    property alias border: ground.border

    Rectangle {
        id: ground

        anchors.fill: parent
        // The software renderer draws a rounded Rectangle as corners and straight runs, which part by a pixel when
        // the canvas is scaled by a fraction. A turned one it draws as one smooth path, so there the ground is turned
        // by an angle too small to see.
        rotation: GraphicsInfo.api === GraphicsInfo.Software ? 1e-4 : 0
        color: Theme.panel
        radius: Theme.radius
        border.color: Theme.line
        border.width: 2
    }
}

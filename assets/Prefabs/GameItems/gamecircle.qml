import QtQuick
import QtQuick.Shapes

// Both circles have a radius of 1, and are scaled to their radius in metres.
Item {
    // Drawn large and scaled down, because shapes are only as exact as their own units.
    component Ring: Item {
        id: ring

        property color color
        property color outside: "transparent"
        property int style: ShapePath.SolidLine

        readonly property real unit: 1000
        // The line stays about half a metre wide. The width goes in steps, as each change makes the shape anew.
        readonly property real lineWidth: 0.5 * unit / Math.pow(1.5, Math.round(Math.log(Math.max(scale, 1)) / Math.log(1.5)))
        readonly property real far: 100 * unit
        readonly property var rim: Array.from({length: 181}, (_, i) => Qt.point(
            far + unit * Math.cos(i * Math.PI / 90), far + unit * Math.sin(i * Math.PI / 90)))

        Shape {
            x: -ring.far
            y: -ring.far
            width: 2 * ring.far
            height: width
            scale: 1 / ring.unit

            ShapePath {
                strokeWidth: -1
                fillColor: ring.outside

                PathMultiline {
                    readonly property real side: 2 * ring.far

                    paths: [[Qt.point(0, 0), Qt.point(side, 0), Qt.point(side, side), Qt.point(0, side)], ring.rim]
                }
            }

            ShapePath {
                strokeWidth: ring.lineWidth
                strokeColor: ring.color
                strokeStyle: ring.style
                fillColor: "transparent"

                PathPolyline { path: ring.rim }
            }
        }
    }

    Ring { objectName: "cur"; color: "#ffffff"; style: ShapePath.DashLine }
    Ring { objectName: "last"; color: "#c79bff"; outside: "#596a2bd9" }
}

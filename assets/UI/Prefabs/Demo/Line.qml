import QtQuick
import QtQuick.Templates as T
import UI.Controls

Backdrop {
    Header { title: "线条贴图" }
    Toggle { objectName: "Tiled"; x: Theme.margin; y: 150; text: "Tiled" }

    Row {
        objectName: "TileAmount"
        x: Theme.margin
        y: 260
        spacing: Theme.margin

        Label { height: Theme.touch; text: "Tile Amount" }
        T.Slider {
            id: slider

            objectName: "Slider"
            width: 560
            height: Theme.touch
            from: 0.1
            to: 4
            value: 1
            background: Bar { y: (slider.height - height) / 2; height: 16; fill: slider.position }
            handle: Rectangle {
                x: slider.position * (slider.width - width)
                y: (slider.height - height) / 2
                width: 56
                height: 56
                radius: 28
                color: slider.pressed ? Theme.accent : Theme.text
            }
        }
    }

    Item {
        id: line

        property var points: []  // in units, y up
        property bool tiled
        property real textureScale: 1
        readonly property real unit: 300

        objectName: "Line"
        anchors.centerIn: parent

        // Round joints below the segments, so that a bend has no notch on its outer side.
        Repeater {
            model: Math.max(0, line.points.length - 2)

            Rectangle {
                readonly property point at: line.points[index + 1]

                x: at.x * line.unit - width / 2
                y: -at.y * line.unit - height / 2
                width: 96
                height: 96
                radius: 48
                color: Theme.raised
            }
        }

        Repeater {
            model: Math.max(0, line.points.length - 1)

            Item {
                id: segment

                readonly property point from: line.points[index]
                readonly property point to: line.points[index + 1]
                readonly property real period: (line.tiled ? line.unit : width * (line.points.length - 1)) / line.textureScale

                x: from.x * line.unit
                y: -from.y * line.unit - height / 2
                width: Math.hypot(to.x - from.x, to.y - from.y) * line.unit
                height: 96
                transformOrigin: Item.Left
                rotation: -Math.atan2(to.y - from.y, to.x - from.x) * 180 / Math.PI
                clip: true

                Rectangle { anchors.fill: parent; color: Theme.raised }
                // The texture runs on from where the segment before left it.
                Row {
                    x: -(index * segment.width % segment.period)

                    Repeater {
                        model: Math.ceil(segment.width / segment.period) + 1

                        Icon { name: "next"; color: Theme.accent; width: segment.period; height: 96; fillMode: Image.Stretch }
                    }
                }
            }
        }
    }
}

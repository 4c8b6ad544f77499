import QtQuick

// The root of a template that stands on the map. It has no size, and its position is in metres. Its children are
// laid out around its centre (anchors.centerIn: parent) at `metre` units to the metre, so that text stays sharp.
Item {
    default property alias content: drawing.data
    readonly property real metre: 40

    data: Item { id: drawing; scale: 1 / parent.metre }
}

import QtQuick
import UI.Controls

// `amount` is the deflection: 0 at rest, a length of 1 at the rim, y up. It takes a finger of its own, so that another
// can hold a button meanwhile.
MultiPointTouchArea {
    id: stick

    property point amount: Qt.point(0, 0)
    readonly property real travel: (width - knob.width) / 2

    function follow(touch) {
        const dx = touch.x - width / 2
        const dy = height / 2 - touch.y
        const reach = Math.max(travel, Math.hypot(dx, dy))
        amount = Qt.point(dx / reach, dy / reach)
    }

    anchors { left: parent ? parent.left : undefined; bottom: parent ? parent.bottom : undefined }
    anchors { leftMargin: 500 - width / 2; bottomMargin: 135 - height / 2 }
    width: 250
    height: 250
    maximumTouchPoints: 1
    touchPoints: TouchPoint {}  // without one of our own, Qt leaks the one it makes for the mouse

    onPressed: touches => follow(touches[0])
    onUpdated: touches => follow(touches[0])
    onReleased: amount = Qt.point(0, 0)
    onCanceled: amount = Qt.point(0, 0)

    Picture { anchors.fill: parent; path: "Pics/Player/stick_base.png" }
    Rectangle {
        id: knob

        x: stick.travel * (1 + stick.amount.x)
        y: stick.travel * (1 - stick.amount.y)
        width: stick.width * 0.42
        height: width
        radius: width / 2
        color: stick.amount.x || stick.amount.y ? Theme.accent : Theme.muted
        border.color: Theme.backdrop
        border.width: 4
    }
}
